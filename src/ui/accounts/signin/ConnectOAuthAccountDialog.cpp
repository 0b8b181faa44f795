#include "ui/accounts/signin/ConnectOAuthAccountDialog.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/http/HttpException.h"
#include "common/logging/Logger.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"
#include "control/AccountFactory.h"
#include "platform/DeploymentSettings.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {
namespace {

constexpr std::chrono::seconds kNavigationTimeout{60};

QString WithoutSecrets(const QUrl& uri)
{
    return uri.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

/// A page without a title is named by its address.
QString WithoutSecrets(const QString& title)
{
    static const QRegularExpression secrets("([?#]|(?<=code=)).*");
    return QString(title).remove(secrets);
}

void ReportSignInError(AccountType type, const std::exception_ptr& error)
{
    Logger::LogError("Error (re)connecting account", error);
    if (const auto* failure = ErrorAs<std::exception>(error)) {
        QuillonAnalytics::TrackEvent(
            AnalyticsEventCategory::UserInterface, AnalyticsEventAction::ConnectOAuthError,
            QString("%1: %2 - %3").arg(EnumName(type), TypeNameOf(*failure), MessageOf(error)));
    }
    if (ErrorAs<HttpException>(error))
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "AddAccount");
}

} // namespace

ConnectOAuthAccountDialog::ConnectOAuthAccountDialog(AccountType type,
                                                     const std::shared_ptr<IAccount>& reconnectAccount)
    : ConnectOAuthAccountDialog("ConnectOAuthView", AnalyticsViewName::ConnectOAuthAccountDialog, type,
                                reconnectAccount)
{
}

ConnectOAuthAccountDialog::ConnectOAuthAccountDialog(const QString& view, AnalyticsViewName viewName, AccountType type,
                                                     const std::shared_ptr<IAccount>& reconnectAccount)
    : ConnectAccountDialogBase(view, viewName, type, reconnectAccount), oauth_(AccountFactory::GetOAuth2Signin(type))
{
    navigationTimer_.setSingleShot(true);
    navigationTimer_.setInterval(kNavigationTimeout);
    connect(&navigationTimer_, &QTimer::timeout, this, &ConnectOAuthAccountDialog::NavigationTimeout);
}

void ConnectOAuthAccountDialog::start()
{
    CloseWebView();
    signInUrl_ = BeginSignIn();
    LogAction("webViewOAuth.Navigate");
    SetLoading(!signInUrl_.isEmpty());
    Q_EMIT signInUrlChanged();
}

QString ConnectOAuthAccountDialog::BeginSignIn()
{
    tokenFound_ = false;
    SetStatus({});
    try {
        // The user may just have filled in the client id that the last attempt asked for.
        DeploymentSettings::Reload();
        return oauth_->GetSignInUrl();
    } catch (...) {
        SetStatus(MessageOf(std::current_exception()), Localizer::GetString("OAuthClientIdHint"));
        return {};
    }
}

void ConnectOAuthAccountDialog::CloseWebView()
{
    signInUrl_.clear();
    Q_EMIT signInUrlChanged();
    host_.clear();
    SetLoading(false);
}

bool ConnectOAuthAccountDialog::allowNavigation(const QUrl& uri)
{
    static const QStringList kWebSchemes{"https", "http", "about", "blob", "data"};
    return !TakeRedirect(uri.toString(QUrl::FullyEncoded)) && kWebSchemes.contains(uri.scheme());
}

void ConnectOAuthAccountDialog::navigationStarting(const QUrl& uri)
{
    LogAction("NavigationStarting", uri);
    if (!IsConnecting())
        SetLoading(true);
}

void ConnectOAuthAccountDialog::navigationCompleted(const QUrl& uri, const QString& title, const QString& error)
{
    documentTitle_ = title.isEmpty() ? "null" : WithoutSecrets(title);
    LogAction("NavigationCompleted", uri);
    if (!uri.host().isEmpty() && uri.scheme().startsWith("http"))
        host_ = uri.host();
    SetLoading(false);
    if (!tokenFound_ && !TakeRedirect(uri.toString(QUrl::FullyEncoded)) && !error.isEmpty())
        SetStatus(Localizer::GetString("SignInPageFailed"), error + " - " + WithoutSecrets(uri));
}

void ConnectOAuthAccountDialog::openLink(const QUrl& uri) const
{
    WebBrowser::OpenWebAddress(uri.toString(QUrl::FullyEncoded));
}

void ConnectOAuthAccountDialog::webViewUnavailable()
{
    SetLoading(false);
    SetStatus(Localizer::GetString("SignInViewUnavailable"));
}

bool ConnectOAuthAccountDialog::TakeRedirect(const QString& url)
{
    if (!oauth_->IsRedirect(url))
        return false;
    if (IsOpen() && !std::exchange(tokenFound_, true))
        StartDetached(AddAccount(url));
    return true;
}

QCoro::Task<> ConnectOAuthAccountDialog::AddAccount(QString url)
{
    const QPointer alive(this);
    Logger::LogDebug(Module::GUICommon, "Sign-in redirect to " + WithoutSecrets(QUrl(url)));
    SetLoading(false);
    SetStatus({});
    SetConnectionStatus(true);
    try {
        auto exchange = OnWorker(this, [oauth = oauth_, cancel = CancellationToken(), url] {
            return oauth->GetOAuthToken(cancel, url, {});
        });
        AccountSecurityInfo securityInfo{.AccountSecurityStatus = AccountSecurityStatus::UnableToDetermine};
        securityInfo.OAuth2AccessToken = co_await exchange;
        tokenFound_ = securityInfo.OAuth2AccessToken.has_value();
        if (tokenFound_) {
            auto attempt = CreateOrReconnectAccount(securityInfo, std::make_shared<IAccountOptions>());
            co_await attempt;
        }
    } catch (...) {
        if (!alive || !IsOpen())
            co_return;
        ReportSignInError(Type(), std::current_exception());
        OnSignInFailed(std::current_exception());
    }
    SetConnectionStatus(false);
}

void ConnectOAuthAccountDialog::OnSignInFailed(const std::exception_ptr& error)
{
    // The page is still there, and the user may sign in on it again.
    tokenFound_ = false;
    ShowConnectError(error);
}

void ConnectOAuthAccountDialog::SetLoading(bool isLoading)
{
    isLoading_ = isLoading;
    if (isLoading)
        navigationTimer_.start();
    else
        navigationTimer_.stop();
    Q_EMIT isLoadingChanged();
}

void ConnectOAuthAccountDialog::LogAction(const QString& action, const QUrl& uri)
{
    navigationTrace_.AddMessage(
        QString("Action=%1, Url=%2, Title=%3").arg(action, WithoutSecrets(uri), documentTitle_));
}

void ConnectOAuthAccountDialog::NavigationTimeout()
{
    if (!IsOpen())
        return;
    LogAction("NavigationTimeout");
    SetLoading(false);
    SetStatus(Localizer::GetString("SignInPageFailed"));
    StartDetached(
        Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("ErrorNavigationTimeout", Kind().Title())));

    Exception timeout("NavigationTimeout");
    navigationTrace_.AddDataToException(timeout);
    GlobalExceptionHandler::LogExceptionToServerAndAnalytics(timeout, false);
}

QString ConnectOAuthAccountDialog::Title() const
{
    return IsReconnect() ? Localizer::GetString("ReconnectAccountDialogTitle", Kind().Title(), ReconnectEMail())
                         : Localizer::GetString("ConnectAccountDialogTitle", Kind().Title());
}

QString ConnectOAuthAccountDialog::HelpUrl() const
{
    return Type() == AccountType::Facebook ? QuillonUrl::FaqFacebookBirthdays() : QString();
}

} // namespace Brevant

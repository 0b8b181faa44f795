#include "ui/accounts/signin/ConnectOAuthSecureAccountDialog.h"

#include "common/async/Detached.h"
#include "common/text/Localizer.h"
#include "common/web/WebBrowser.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {

ConnectOAuthSecureAccountDialog::ConnectOAuthSecureAccountDialog(AccountType type,
                                                                 const std::shared_ptr<IAccount>& reconnectAccount)
    : ConnectOAuthAccountDialog("ConnectOAuthSecureView", AnalyticsViewName::ConnectOAuthSecureAccountDialog, type,
                                reconnectAccount)
{
}

void ConnectOAuthSecureAccountDialog::signInWithBrowser()
{
    CloseWebView();
    const QString url = BeginSignIn();
    if (url.isEmpty())
        return;
    isWaitingForBrowser_ = WebBrowser::OpenUrl(url);
    Q_EMIT isWaitingForBrowserChanged();
    if (!isWaitingForBrowser_)
        SetStatus(Localizer::GetString("SignInBrowserUnavailable"));
}

void ConnectOAuthSecureAccountDialog::OAuthUriSchemendOpened(const QString& uri)
{
    if (isWaitingForBrowser_)
        TakeRedirect(uri);
}

void ConnectOAuthSecureAccountDialog::OnSignInFailed(const std::exception_ptr& error)
{
    CloseWebView();
    StartDetached(ShowErrorAndClose((GetAdvice(error) + "\n\n" + GetConnectErrorString(error)).trimmed()));
}

QCoro::Task<> ConnectOAuthSecureAccountDialog::ShowErrorAndClose(QString message)
{
    const QPointer alive(this);
    co_await Fennick::QuillonMessageDialog::ShowErrorDialog(message);
    if (alive)
        close();
}

} // namespace Brevant

#include "ui/accounts/connect/ConnectAccountDialogBase.h"

#include "common/async/Worker.h"
#include "common/logging/Secrets.h"
#include "common/text/Localizer.h"
#include "common/web/WebBrowser.h"
#include "control/AccountFactory.h"
#include "control/BrevantApplication.h"
#include "ui/accounts/connect/ConnectAdvice.h"

namespace Brevant {

ConnectAccountDialogBase::ConnectAccountDialogBase(const QString& view, AnalyticsViewName viewName, AccountType type,
                                                   std::shared_ptr<IAccount> reconnectAccount)
    : AddAccountDialogBase(view, reconnectAccount ? Step::None : Step::Connect, viewName),
      kind_{type},
      reconnectAccount_(std::move(reconnectAccount))
{
}

ConnectAccountDialogBase::~ConnectAccountDialogBase()
{
    cancellation_.request_stop();
}

void ConnectAccountDialogBase::goBack()
{
    MakeWay();
    Q_EMIT NavigationBackRequested();
}

void ConnectAccountDialogBase::openHelp() const
{
    WebBrowser::OpenUrl(HelpUrl());
}

QCoro::Task<> ConnectAccountDialogBase::CreateOrReconnectAccount(AccountSecurityInfo securityInfo,
                                                                 std::shared_ptr<const IAccountOptions> options)
{
    if (!IsOpen())
        co_return;

    if (IsReconnect()) {
        auto reconnect = OnWorker(this, [account = reconnectAccount_, cancel = CancellationToken(), securityInfo] {
            account->UpdateSecurityInfo(cancel, securityInfo);
            BrevantApplication::Instance().StartSync(SyncParam::ForAccount(account));
        });
        co_await reconnect;
        close();
        co_return;
    }

    auto create = OnWorker(this, [type = Type(), cancel = CancellationToken(), securityInfo, options] {
        return AccountFactory::CreateAccount(cancel, type, securityInfo, *options);
    });
    const std::shared_ptr<ICalendarAccount> account = co_await create;
    if (IsOpen()) {
        MakeWay();
        Q_EMIT AccountCreated(account);
    }
}

void ConnectAccountDialogBase::SetConnectionStatus(bool connecting)
{
    isConnecting_ = connecting;
    Q_EMIT isConnectingChanged();
}

void ConnectAccountDialogBase::SetStatus(const QString& status, const QString& detail)
{
    status_ = status;
    statusDetail_ = detail;
    Q_EMIT statusChanged();
}

void ConnectAccountDialogBase::ShowConnectError(const std::exception_ptr& error)
{
    if (const QString advice = GetAdvice(error); advice.isEmpty())
        SetStatus(GetConnectErrorString(error));
    else
        SetStatus(advice, IsRefusedBeforeSending(error) ? QString() : GetConnectErrorString(error));
}

QString ConnectAccountDialogBase::GetConnectErrorString(const std::exception_ptr& error) const
{
    const QString reason = ": " + MaskSecrets(MessageOf(error));
    return IsReconnect() ? Localizer::GetString("ErrorUpdatingAccountAuthorization", reason)
                         : Localizer::GetString("ErrorAddingAccount", kind_.Title(), reason);
}

QString ConnectAccountDialogBase::GetAdvice(const std::exception_ptr& error) const
{
    return GetConnectAdvice(error, AccountFactory::GetAuthorizationMode(Type()));
}

QString ConnectAccountDialogBase::ReconnectEMail() const
{
    return IsReconnect() ? reconnectAccount_->ProviderAccountEMail() : QString();
}

} // namespace Brevant

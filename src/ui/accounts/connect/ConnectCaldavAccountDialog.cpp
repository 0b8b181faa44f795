#include "ui/accounts/connect/ConnectCaldavAccountDialog.h"

#include "accounts/AccountExceptions.h"
#include "common/async/Detached.h"
#include "common/logging/Logger.h"
#include "common/text/Localizer.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"
#include "providers/caldav/CaldavAccountOptions.h"
#include "ui/accounts/connect/ConnectInput.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {
namespace {

bool IsSelfHosted(AccountType type)
{
    return type == AccountType::Synology || type == AccountType::Nextcloud || type == AccountType::OwnCloud;
}

QCoro::Task<> ShowTwoFactorHint(QString helpUrl)
{
    using namespace Fennick::QuillonMessageDialog;
    const QString hint = Localizer::GetString("msgCalDav2FA");
    if (helpUrl.isEmpty()) {
        co_await ShowOKDialog(hint);
        co_return;
    }
    auto wantsHelp =
        ShowAlert(hint, {}, Localizer::GetString("btnHelp\\Text"), Localizer::GetString("btnCancel\\Content"));
    if (co_await wantsHelp)
        WebBrowser::OpenUrl(helpUrl);
}

} // namespace

ConnectCaldavAccountDialog::ConnectCaldavAccountDialog(AccountType type,
                                                       const std::shared_ptr<IAccount>& reconnectAccount,
                                                       AccountAuthorizationMode mode)
    : ConnectFormDialog("ConnectCaldavView", AnalyticsViewName::ConnectICloudAccountDialog, type, reconnectAccount),
      askServerUrl_(mode != AccountAuthorizationMode::CaldavUsernamePassword),
      hasAdvancedOptions_(mode == AccountAuthorizationMode::CaldavUsernamePasswordServerOptions && !IsReconnect())
{
    if (type == AccountType::iCloud) {
        userNamePlaceholder_ = Localizer::GetString("iCloud_AppleID");
        passwordPlaceholder_ = Localizer::GetString("iCloudPasswordPlaceholder");
        passwordPolicy_ = Localizer::GetString("iCloud_PasswordPolicy");
    } else if (IsSelfHosted(type)) {
        userNamePlaceholder_ = Localizer::GetString("SampleUserNameSelfHosted");
        serverPlaceholder_ = Localizer::GetString("SampleServerSelfHosted");
    } else {
        userNamePlaceholder_ = Localizer::GetString("SampleUserName" + EnumName(type));
        serverPlaceholder_ = Localizer::GetString("SampleServerCalDAV");
    }
}

QString ConnectCaldavAccountDialog::HelpUrl() const
{
    return QuillonUrl::FaqConfiguring(EnumName(Type()));
}

void ConnectCaldavAccountDialog::TidyInput()
{
    if (Type() == AccountType::iCloud)
        input_.Password = FormatIcloudPassword(input_.Password);
}

bool ConnectCaldavAccountDialog::VerifyUserInput() const
{
    return !input_.UserName.isEmpty() && !input_.Password.isEmpty() && !(askServerUrl_ && input_.ServerUrl.isEmpty());
}

QString ConnectCaldavAccountDialog::GetInputError() const
{
    const bool isMalformed = Type() == AccountType::iCloud && !IsIcloudPassword(input_.Password);
    return isMalformed ? Localizer::GetString("iCloudApplicationPasswordInvalidFormat") : QString();
}

// The box keeps what was typed: a completed address holds the user name, which may be the very thing to correct.
AccountSecurityInfo ConnectCaldavAccountDialog::GetSecurityInfo() const
{
    AccountSecurityInfo securityInfo = input_;
    if (askServerUrl_)
        securityInfo.ServerUrl = CompleteCaldavServer(Type(), input_.ServerUrl, input_.UserName);
    return securityInfo;
}

std::shared_ptr<const IAccountOptions> ConnectCaldavAccountDialog::GetOptions() const
{
    if (!hasAdvancedOptions_)
        return ConnectFormDialog::GetOptions();
    auto options = std::make_shared<CaldavAccountOptions>();
    options->ServerUrlType = static_cast<ServerUrlType>(selectedServerUrlType_);
    options->WriteTimeZones = writeTimeZones_;
    return options;
}

void ConnectCaldavAccountDialog::OnConnectFailed(const std::exception_ptr& error)
{
    Logger::LogError("Error (re)connecting iCloud account", error);
    ShowConnectError(error);

    const auto* refusal = ErrorAs<AccountAuthorizationException>(error);
    if (refusal && refusal->ErrorCode == AccountAuthorizationErrorCode::Unknown && !IsSelfHosted(Type()))
        StartDetached(ShowTwoFactorHint(HelpUrl()));
}

} // namespace Brevant

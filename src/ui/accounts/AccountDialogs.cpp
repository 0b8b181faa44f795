#include "ui/accounts/AccountDialogs.h"

#include "common/async/Worker.h"
#include "common/errors/ExceptionCreator.h"
#include "common/locks/ReEntryLocker.h"
#include "control/AccountFactory.h"
#include "ui/accounts/choose/ChooseAccountTypeDialog.h"
#include "ui/accounts/connect/ConnectCaldavAccountDialog.h"
#include "ui/accounts/connect/ConnectExchangeAccountDialog.h"
#include "ui/accounts/connect/ConnectWebCalAccountDialog.h"
#include "ui/accounts/setup/AccountAddedDialog.h"
#include "ui/accounts/setup/SetupAccountDialog.h"
#include "ui/accounts/signin/ConnectOAuthSecureAccountDialog.h"

#include <QCoroSignal>

namespace Brevant {

QCoro::Task<> AccountDialogs::ShowChooseAccountType()
{
    if (!IsAnyAccountDialogOpen())
        ShowChooser(true);
    if (IsAnyAccountDialogOpen())
        co_await qCoro(this, &AccountDialogs::Finished);
}

void AccountDialogs::ShowWebCalDialog(const QString& webcalServerUrl)
{
    // The link answers the question that a start without accounts has just asked.
    if (chooser_)
        chooser_->MakeWay();
    auto dialog = std::make_unique<ConnectWebCalAccountDialog>(nullptr);
    ConnectWebCalAccountDialog& shown = *dialog;
    OpenConnect(std::move(dialog));
    shown.Subscribe(webcalServerUrl);
}

void AccountDialogs::ShowReconnect(const std::shared_ptr<IAccount>& account)
{
    ShowConnect(account->AccountType(), account);
}

QCoro::Task<> AccountDialogs::ShowAccountSettings(std::shared_ptr<ICalendarAccount> account)
{
    return ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [this, account]() -> QCoro::Task<> {
            auto read = OnWorker(this, [account] { return account->GetCalendars(); });
            const std::vector<ICalendar> calendars = co_await read;
            ShowSetup(account, calendars, false);
        },
        "ShowAccountSettings");
}

void AccountDialogs::ShowChooser(bool playAnimation)
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            auto dialog = std::make_unique<ChooseAccountTypeDialog>();
            connect(dialog.get(), &ChooseAccountTypeDialog::AccountTypeChosen, this,
                    [this](AccountType type) { ShowConnect(type, nullptr); });
            chooser_ = dialog.get();
            Open(std::move(dialog), playAnimation);
        },
        "ShowChooser");
}

void AccountDialogs::ShowConnect(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount)
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] { OpenConnect(CreateConnectAccountDialog(type, reconnectAccount)); }, "ShowConnect");
}

std::unique_ptr<ConnectAccountDialogBase>
AccountDialogs::CreateConnectAccountDialog(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount)
{
    using enum AccountAuthorizationMode;
    switch (const AccountAuthorizationMode mode = AccountFactory::GetAuthorizationMode(type)) {
    case Exchange: return std::make_unique<ConnectExchangeAccountDialog>(type, reconnectAccount);
    case WebCal: return std::make_unique<ConnectWebCalAccountDialog>(reconnectAccount);
    case OAuth: return std::make_unique<ConnectOAuthAccountDialog>(type, reconnectAccount);
    case OAuthSecure: {
        auto dialog = std::make_unique<ConnectOAuthSecureAccountDialog>(type, reconnectAccount);
        connect(this, &AccountDialogs::OAuthUriSchemendOpened, dialog.get(),
                &ConnectOAuthSecureAccountDialog::OAuthUriSchemendOpened);
        return dialog;
    }
    case CaldavUsernamePassword:
    case CaldavUsernamePasswordServer:
    case CaldavUsernamePasswordServerOptions:
        return std::make_unique<ConnectCaldavAccountDialog>(type, reconnectAccount, mode);
    }
    throw ExceptionCreator::CreateNotImplementedException();
}

void AccountDialogs::OpenConnect(std::unique_ptr<ConnectAccountDialogBase> dialog)
{
    connect(dialog.get(), &ConnectAccountDialogBase::NavigationBackRequested, this, [this] { ShowChooser(false); });
    // The calendars of an account that is not stored yet come from memory.
    connect(dialog.get(), &ConnectAccountDialogBase::AccountCreated, this,
            [this](const auto& account) { ShowSetup(account, account->GetCalendars(), true); });
    const bool playAnimation = dialog->IsReconnect();
    Open(std::move(dialog), playAnimation);
}

void AccountDialogs::ShowSetup(const std::shared_ptr<ICalendarAccount>& account,
                               const std::vector<ICalendar>& calendars, bool isNewAccount)
{
    auto dialog = std::make_unique<SetupAccountDialog>(account, calendars, isNewAccount);
    SetupAccountDialog& shown = *dialog;
    connect(&shown, &SetupAccountDialog::AccountAdded, this, [this, account] { ShowAccountAdded(*account); });
    Open(std::move(dialog), !isNewAccount);
    shown.WarnOfTimezoneMismatch();
}

void AccountDialogs::ShowAccountAdded(const IAccount& account)
{
    auto dialog = std::make_unique<AccountAddedDialog>(account);
    connect(dialog.get(), &AccountAddedDialog::OtherAccountRequested, this, [this] { ShowChooser(false); });
    connect(dialog.get(), &AccountAddedDialog::ColorSettingsRequested, this, &AccountDialogs::ColorSettingsRequested);
    Open(std::move(dialog), false);
}

// A step opens the next before its own view is gone, so the count reaches zero only at the end of the road.
void AccountDialogs::Open(std::unique_ptr<AddAccountDialogBase> dialog, bool playAnimation)
{
    connect(dialog.get(), &Fennick::Screen::Closed, this, [this] {
        if (--openDialogs_ == 0)
            Q_EMIT Finished();
    });
    dialog->SetPlayAnimations(playAnimation);
    Fennick::ShowDetached(std::move(dialog));
    ++openDialogs_;
}

} // namespace Brevant

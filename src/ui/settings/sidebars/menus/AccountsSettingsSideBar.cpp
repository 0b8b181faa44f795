#include "ui/settings/sidebars/menus/AccountsSettingsSideBar.h"

#include "common/async/Detached.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/text/Localizer.h"
#include "ui/accounts/AccountDialogs.h"
#include "ui/accounts/AccountTypeVM.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {

AccountsSettingsSideBar::AccountsSettingsSideBar(std::vector<std::shared_ptr<ICalendarAccount>> accounts,
                                                 const AccountDialogs& dialogs)
    : SettingsSideBar("AccountSettings\\HeaderText", "AccountsSettingsView"),
      accounts_(std::move(accounts)),
      dialogs_(dialogs)
{
    SortByType(accounts_);
}

void AccountsSettingsSideBar::SortByType(std::vector<std::shared_ptr<ICalendarAccount>>& accounts)
{
    std::ranges::stable_sort(accounts, {}, [](const auto& account) { return EnumName(account->AccountType()); });
}

QString AccountsSettingsSideBar::DisplayName(const IAccount& account)
{
    const QString address = account.ProviderAccountEMail();
    return address.isEmpty() ? AccountTypeVM{account.AccountType()}.Title() : address;
}

void AccountsSettingsSideBar::openAccount(int index)
{
    try {
        if (index < 0 || index >= int(accounts_.size()))
            return;
        const std::shared_ptr<ICalendarAccount> account = accounts_[index];
        if (CloseForAccountDialog())
            Q_EMIT AccountClicked(account);
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "accountsListView_ItemClick");
    }
}

void AccountsSettingsSideBar::addAccount()
{
    try {
        if (CloseForAccountDialog())
            Q_EMIT AccountAddRequested();
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "btnAddAccount_Click");
    }
}

bool AccountsSettingsSideBar::CloseForAccountDialog()
{
    close();
    if (!dialogs_.IsAnyAccountDialogOpen())
        return true;
    StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("AccountDialogAlreadyOpen")));
    return false;
}

QVariantList AccountsSettingsSideBar::Accounts() const
{
    QVariantList accounts;
    for (const auto& account : accounts_) {
        const AccountTypeVM kind{account->AccountType()};
        accounts.push_back(QVariantMap{
            {"accountType", kind.Number()}, {"title", kind.Title()}, {"email", account->ProviderAccountEMail()}});
    }
    return accounts;
}

} // namespace Brevant

#pragma once

#include "model/accounts/ICalendarAccount.h"
#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

class AccountDialogs;

/// The connected accounts, each leading to its settings, and the way to add one.
class AccountsSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side-bar manager opens it")
    /// For each its `accountType`, the `title` of its kind and its `email`.
    Q_PROPERTY(QVariantList accounts READ Accounts CONSTANT)

public:
    AccountsSettingsSideBar(std::vector<std::shared_ptr<ICalendarAccount>> accounts, const AccountDialogs& dialogs);

    /// By the name of their kind; those of one kind keep their order.
    static void SortByType(std::vector<std::shared_ptr<ICalendarAccount>>& accounts);
    /// Its address, or else the name of its kind.
    static QString DisplayName(const IAccount& account);

    Q_INVOKABLE void openAccount(int index);
    Q_INVOKABLE void addAccount();

Q_SIGNALS:
    void AccountClicked(const std::shared_ptr<ICalendarAccount>& account);
    void AccountAddRequested();

private:
    QVariantList Accounts() const;
    /// Closes, and says so when an account dialog is open already; false then.
    bool CloseForAccountDialog();

    std::vector<std::shared_ptr<ICalendarAccount>> accounts_;
    const AccountDialogs& dialogs_;
};

} // namespace Brevant

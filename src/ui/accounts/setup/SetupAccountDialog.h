#pragma once

#include "model/accounts/ICalendarAccount.h"
#include "ui/accounts/AccountTypeVM.h"
#include "ui/accounts/AddAccountDialogBase.h"

#include <QVariantList>

namespace Brevant {

/// Step 3, and the settings of a stored account: which calendars to show, and whether to take birthdays from its
/// contacts. Nothing is stored before `finish`.
class SetupAccountDialog : public Brevant::AddAccountDialogBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(Brevant::AccountTypeVM kind READ Kind CONSTANT)
    Q_PROPERTY(QString providerAccountEMail READ ProviderAccountEMail CONSTANT)
    Q_PROPERTY(bool isNewAccount READ IsNewAccount CONSTANT)
    /// For each a `name`, its `color` and whether it had `display` on when the dialog opened.
    Q_PROPERTY(QVariantList calendars READ Calendars CONSTANT)
    Q_PROPERTY(bool birthdaysFromContacts READ BirthdaysFromContacts CONSTANT)
    Q_PROPERTY(bool syncContactsBirthdays MEMBER syncContactsBirthdays_ NOTIFY syncContactsBirthdaysChanged)
    Q_PROPERTY(bool facebookBirthdays READ FacebookBirthdays CONSTANT)
    /// Saving and removing wait for a synchronisation that is running.
    Q_PROPERTY(bool isBusy MEMBER isBusy_ NOTIFY stateChanged)
    Q_PROPERTY(QString error MEMBER error_ NOTIFY stateChanged)

public:
    SetupAccountDialog(std::shared_ptr<ICalendarAccount> account, std::vector<ICalendar> calendars, bool isNewAccount);

    /// Says so when a calendar is kept in another time zone than the device's.
    void WarnOfTimezoneMismatch() const;

    Q_INVOKABLE void setDisplay(int calendar, bool display);
    Q_INVOKABLE void finish();
    /// Asks first.
    Q_INVOKABLE void removeAccount();
    Q_INVOKABLE void openFacebookBirthdaysHelp() const;

Q_SIGNALS:
    /// The new account is stored, and its first synchronisation has begun.
    void AccountAdded();
    void syncContactsBirthdaysChanged();
    void stateChanged();

private:
    AccountTypeVM Kind() const { return {account_->AccountType()}; }
    QString ProviderAccountEMail() const { return account_->ProviderAccountEMail(); }
    bool IsNewAccount() const { return isNewAccount_; }
    QVariantList Calendars() const;
    bool BirthdaysFromContacts() const { return account_->SupportedFeatures().BirthdaysFromContacts; }
    bool FacebookBirthdays() const;

    QCoro::Task<> ConfirmAndRemove();
    /// Runs `work` off the GUI thread and closes; an error is shown instead.
    QCoro::Task<> StoreAndClose(std::function<void()> work);
    void SetState(bool isBusy, const QString& error = {});

    const std::shared_ptr<ICalendarAccount> account_;
    const bool isNewAccount_;
    std::vector<ICalendar> calendars_;
    bool syncContactsBirthdays_;
    bool isBusy_ = false;
    QString error_;
};

} // namespace Brevant

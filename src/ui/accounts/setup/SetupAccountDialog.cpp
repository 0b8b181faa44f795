#include "ui/accounts/setup/SetupAccountDialog.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/locks/ReEntryLocker.h"
#include "common/logging/Logger.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "common/time/TimeZoneHelper.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"
#include "control/BrevantApplication.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

#include <algorithm>

namespace Brevant {
namespace {

/// The birthday category is for the contacts' birthdays, so a service's own birthday calendar gets this one.
constexpr int kBirthdayCalendarCategoryID = 15;

int CategoryOf(const ICalendar& calendar)
{
    return calendar.CategoryID == Category::BirthdayCategoryID ? kBirthdayCalendarCategoryID : calendar.CategoryID;
}

QString UsageLabel(const IAccount& account)
{
    const QString type = EnumName(account.AccountType());
    const bool namesDomain = account.AccountType() == AccountType::Microsoft;
    return namesDomain ? type + '-' + account.ProviderAccountEMail().section('@', -1) : type;
}

void ProcessNewAccount(const std::shared_ptr<ICalendarAccount>& account, const std::vector<ICalendar>& chosen,
                       bool syncBirthdays)
{
    account->SetSyncBirthdays(syncBirthdays);
    for (const ICalendar& calendar : chosen) {
        account->SetCalendarDisplay(calendar.CalendarID, calendar.Display);
        account->SetCalendarCategoryID(calendar.CalendarID, CategoryOf(calendar));
    }
    BrevantApplication::Instance().AddNewAccount(account);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIAddAccount,
                                 UsageLabel(*account));
    BrevantApplication::Instance().StartSync(SyncParam::ForAccount(account));
}

void ProcessExistingAccount(const std::shared_ptr<ICalendarAccount>& account, const std::vector<ICalendar>& chosen,
                            bool syncBirthdays)
{
    Model& model = BrevantApplication::Instance().GetModel();
    bool changed = account->SyncContactsBirthdays() != syncBirthdays;
    if (changed)
        model.SetSyncBirthdays(account->AccountID(), syncBirthdays);

    // A synchronisation may have added or removed calendars since the dialog opened.
    for (const ICalendar& stored : account->GetCalendars()) {
        const auto choice = std::ranges::find(chosen, stored.CalendarID, &ICalendar::CalendarID);
        if (choice != chosen.end() && choice->Display != stored.Display) {
            model.SetCalendarDisplay(stored.CalendarID, choice->Display);
            changed = true;
        }
        if (CategoryOf(stored) != stored.CategoryID)
            model.SetCalendarCategoryID(stored.CalendarID, CategoryOf(stored));
    }
    if (changed)
        BrevantApplication::Instance().StartSync(SyncParam::ForAccount(account));
}

} // namespace

SetupAccountDialog::SetupAccountDialog(std::shared_ptr<ICalendarAccount> account, std::vector<ICalendar> calendars,
                                       bool isNewAccount)
    : AddAccountDialogBase("SetupAccountView", isNewAccount ? Step::SetUp : Step::None,
                           AnalyticsViewName::AccountSetupDialog),
      account_(std::move(account)),
      isNewAccount_(isNewAccount),
      calendars_(std::move(calendars)),
      syncContactsBirthdays_(account_->SyncContactsBirthdays())
{
}

void SetupAccountDialog::WarnOfTimezoneMismatch() const
{
    const auto isElsewhere = [here = TimeZoneHelper::GetCurrenWindowsTimezoneId()](const ICalendar& calendar) {
        return !calendar.WindowsTimezoneId.isEmpty() && calendar.WindowsTimezoneId != here;
    };
    if (std::ranges::any_of(calendars_, isElsewhere)) {
        StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("dlgTimeZoneMismatch\\Content"),
                                                                  Localizer::GetString("dlgTimeZoneMismatch\\Title")));
    }
}

void SetupAccountDialog::setDisplay(int calendar, bool display)
{
    calendars_.at(calendar).Display = display;
}

void SetupAccountDialog::finish()
{
    StartDetached(StoreAndClose(std::bind_front(isNewAccount_ ? ProcessNewAccount : ProcessExistingAccount, account_,
                                                calendars_, syncContactsBirthdays_)));
}

void SetupAccountDialog::removeAccount()
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync([this] { return ConfirmAndRemove(); }, "btnRemoveAccount_Click");
}

void SetupAccountDialog::openFacebookBirthdaysHelp() const
{
    WebBrowser::OpenUrl(QuillonUrl::FaqFacebookBirthdays());
}

QVariantList SetupAccountDialog::Calendars() const
{
    QVariantList rows;
    for (const ICalendar& calendar : calendars_) {
        rows.append(QVariantMap{{"name", calendar.Name},
                                {"color", Category::GetColor(CategoryOf(calendar))},
                                {"display", calendar.Display}});
    }
    return rows;
}

bool SetupAccountDialog::FacebookBirthdays() const
{
    return account_->AccountType() == AccountType::Facebook && !QuillonUrl::FaqFacebookBirthdays().isEmpty();
}

QCoro::Task<> SetupAccountDialog::ConfirmAndRemove()
{
    using namespace Fennick::QuillonMessageDialog;
    const QPointer alive(this);
    auto question = ShowYesNoDialog(Localizer::GetString("AccountSettingsConfirmation\\Text"),
                                    Localizer::GetString("btnRemoveAccount\\Content"));
    const DialogResult answer = co_await question;
    if (alive && answer == DialogResult::Yes)
        StartDetached(StoreAndClose([account = account_] { BrevantApplication::Instance().RemoveAccount(account); }));
}

QCoro::Task<> SetupAccountDialog::StoreAndClose(std::function<void()> work)
{
    if (isBusy_ || !IsOpen())
        co_return;
    const QPointer alive(this);
    SetState(true);
    try {
        auto store = OnWorker(this, work);
        co_await store;
        if (isNewAccount_) {
            MakeWay();
            Q_EMIT AccountAdded();
        } else {
            close();
        }
    } catch (const std::exception& error) {
        if (!alive)
            co_return;
        Logger::LogError(error);
        SetState(false, error.what());
    }
}

void SetupAccountDialog::SetState(bool isBusy, const QString& error)
{
    isBusy_ = isBusy;
    error_ = error;
    Q_EMIT stateChanged();
}

} // namespace Brevant

#include "accounts/calendar/CalendarSync.h"

#include "accounts/AccountExceptions.h"
#include "accounts/calendar/AppointmentSender.h"
#include "accounts/calendar/StorageManager.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"

#include <cmath>

namespace Brevant {
namespace {

/// The colour of a calendar of birthdays that appears after the account was connected.
constexpr int kLaterBirthdayCategoryID = 15;

/// Tells the reports of failed subscriptions from those of the synchronisation itself.
struct SubscribeException : Exception
{
    using Exception::Exception;
};

/// 30 minutes after the first failure, then twice as long each time, up to two days.
DateTime GetNextRetryTime(int errorCount)
{
    return Clock::Now().AddMinutes(std::min(15 * std::exp2(errorCount), 2880.0));
}

bool IsSubscriptionError(const std::exception& error)
{
    return !dynamic_cast<const AccountSubscriptionAlreadyExistsException*>(&error) &&
           !dynamic_cast<const AccountSubscriptionNotSupportedException*>(&error);
}

void Store(const SubscriptionState& state, auto& row)
{
    row.NextNotificationSubscriptionDateTime = state.NextNotificationSubscriptionDateTime;
    row.NotificationSubscriptionErrorCount = state.NotificationSubscriptionErrorCount;
}

} // namespace

CalendarSync::CalendarSync(AccountProviderBase& account, const SyncParam& syncParam)
    : account_(account),
      storage_(*account.storage_),
      run_(account.CurrentRun()),
      syncParam_(syncParam),
      isPush_(syncParam.SyncReason == SyncReason::BackgroundNotification)
{
}

void CalendarSync::Run(SyncResult& result)
{
    const bool inBackground = isPush_ || syncParam_.SyncReason == SyncReason::BackgroundInterval;
    if (!inBackground && !syncParam_.CalendarToSync)
        run_.LoggedStep(result, "CalendarList", "CalendarList", {}, [&](SyncResult& step) { SyncCalendarList(step); });
    run_.Step(result, "Calendars", [&](SyncResult& step) { SyncCalendars(step); });
    if (isPush_)
        return;
    run_.LoggedStep(result, "ReceiveContacts", "Receive Contacts", {},
                    [&](SyncResult& step) { SyncReceiveContacts(step); });
    run_.Step(result, "SubscribeAccountNotifications", [&](SyncResult& step) { SubscribeAccountNotifications(step); });
}

void CalendarSync::SyncCalendarList(SyncResult& result)
{
    const ProviderCalendarList listed = account_.ListCalendars();

    UnitOfWork unitOfWork("SyncCalendarList");
    Transaction transaction(unitOfWork);
    std::vector<CachedCalendar> unlisted = storage_.GetCalendars(unitOfWork);
    ProviderCalendarList added;
    for (const ProviderCalendarInfo& info : listed) {
        const auto stored = std::ranges::find(unlisted, info.CalendarID, &CachedCalendar::ProviderCalendarID);
        if (!info.ListingError.isEmpty()) {
            // Not a deletion: the calendar and the user's unsent edits in it stay for the next synchronisation. One not
            // yet stored waits for it too.
            if (stored != unlisted.end()) {
                result.AddError(Localizer::GetString("CalendarListedWithError", stored->Name, info.ListingError),
                                info.CalendarID);
                unlisted.erase(stored);
            } else {
                result.AddError(Localizer::GetString("NewCalendarListedWithError", info.CalendarID, info.ListingError),
                                info.CalendarID);
            }
            continue;
        }
        if (stored == unlisted.end()) {
            added.push_back(info);
            continue;
        }
        if (account_.HasChanged(stored->ProviderCalendarItem, info.ProviderItem)) {
            storage_.UpdateCalendarDetails(transaction, stored->CalendarID, [&](CalendarEntity& row) {
                row.Name = info.Name;
                row.WindowsTimeZoneID = info.DefaultWindowsTimezoneId;
                row.ProviderCalendarItemDATA = info.ProviderItem.ToXml();
            });
            ++result.Updated;
        }
        unlisted.erase(stored);
    }
    for (const CachedCalendar& calendar : storage_.NewCalendars(unitOfWork, added, kLaterBirthdayCategoryID)) {
        storage_.AddNewCalendar(transaction, calendar);
        ++result.Added;
    }
    for (const CachedCalendar& calendar : unlisted) {
        ReportUnsentEdits(unitOfWork, calendar, result);
        storage_.DeleteCalendar(transaction, calendar.CalendarID);
        result.UpdateRange.Merge(UpdateRange::All());
        ++result.Deleted;
    }
    transaction.Commit();
}

/// The calendar is gone with them, and the user should know which.
void CalendarSync::ReportUnsentEdits(UnitOfWork& unitOfWork, const CachedCalendar& calendar, SyncResult& result)
{
    QStringList subjects;
    for (const AppointmentItemEntity& row :
         unitOfWork.AppointmentItems.GetListToSync(account_.AccountID(), calendar.CalendarID))
        subjects += row.Subject.isEmpty() ? Localizer::GetString("NoSubject") : row.Subject;
    if (!subjects.isEmpty()) {
        result.AddMessage(Localizer::GetString("CalendarDeletedWithUnsentEdits", calendar.Name, subjects.join(", ")),
                          calendar.ProviderCalendarID);
    }
}

void CalendarSync::SyncCalendars(SyncResult& result)
{
    UnitOfWork unitOfWork("SyncCalendars");
    for (CachedCalendar& calendar : storage_.GetCalendars(unitOfWork)) {
        const auto& wanted = syncParam_.CalendarToSync;
        if (calendar.Display && (!wanted || wanted->CalendarID == calendar.CalendarID))
            SyncCalendar(calendar, result);
    }
}

void CalendarSync::SyncCalendar(CachedCalendar& calendar, SyncResult& result)
{
    // Send first: what comes back then already holds the user's edits.
    if (!isPush_) {
        run_.LoggedStep(result, "SendCalendar " + calendar.Name, "Send Calendar", calendar.Name,
                        [&](SyncResult& step) { AppointmentSender(account_, calendar, step).SendAll(); });
    }
    run_.LoggedStep(result, "ReceiveCalendar " + calendar.Name, "Receive Calendar", calendar.Name,
                    [&](SyncResult& step) { SyncReceiveCalendar(calendar, step); });
    if (!isPush_) {
        run_.Step(result, "SubscribeCalendarNotifications",
                  [&](SyncResult& step) { SubscribeCalendarNotifications(calendar, step); });
    }
}

void CalendarSync::SyncReceiveCalendar(const CachedCalendar& calendar, SyncResult& result)
{
    if (!account_.IsSyncReceiveCalendarAllowed(calendar, syncParam_.SyncReason))
        return;
    // Stored first, so that a service that fails is not asked again before the interval is over.
    StoreCalendar("SyncReceiveCalendar", calendar.CalendarID,
                  [](CalendarEntity& row) { row.LastReceiveAttempt = Clock::Now(); });
    CalendarReceiver receiver(run_, result, storage_, calendar, account_.SendsConditionally());
    account_.SyncReceiveCalendarFromProvider(receiver);
    receiver.Commit();
}

void CalendarSync::SyncReceiveContacts(SyncResult& result)
{
    if (!account_.SupportedFeatures().BirthdaysFromContacts)
        return;
    UnitOfWork unitOfWork("SyncReceiveContacts");
    if (!account_.IsReceiveDue({}, syncParam_.SyncReason, storage_.GetAccount(unitOfWork).LastContactsReceiveAttempt))
        return;
    StoreAccount("SyncReceiveContacts", [](AccountEntity& row) { row.LastContactsReceiveAttempt = Clock::Now(); });
    ContactReceiver receiver(run_, result, storage_);
    account_.SyncReceiveContactsFromProvider(receiver);
    receiver.Commit();
}

void CalendarSync::SubscribeCalendarNotifications(CachedCalendar& calendar, SyncResult& result)
{
    const auto renewed = Renew("Calendar", SubscriptionState(calendar), result,
                               [&] { account_.SubscribeCalendarNotificationsProvider(calendar); });
    if (!renewed)
        return;
    StoreCalendar("SubscribeCalendarNotifications", calendar.CalendarID, [&](CalendarEntity& row) {
        Store(*renewed, row);
        row.NotificationSubscriptionProviderID = calendar.NotificationSubscriptionProviderID;
    });
}

void CalendarSync::SubscribeAccountNotifications(SyncResult& result)
{
    UnitOfWork unitOfWork("SubscribeAccountNotifications");
    const AccountEntity stored = storage_.GetAccount(unitOfWork);
    const SubscriptionState state{stored.NextNotificationSubscriptionDateTime,
                                  stored.NotificationSubscriptionErrorCount};
    if (const auto renewed = Renew("Account", state, result, [&] { account_.SubscribeAccountNotificationsProvider(); }))
        StoreAccount("SubscribeAccountNotifications", [&](AccountEntity& row) { Store(*renewed, row); });
}

std::optional<SubscriptionState> CalendarSync::Renew(const QString& holder, const SubscriptionState& state,
                                                     SyncResult& result, const std::function<void()>& subscribe)
{
    const bool directSyncOn = account_.BackgroundSyncIntervalInMinutes() == 0;
    const auto& due = state.NextNotificationSubscriptionDateTime;
    if (!directSyncOn || (due && *due >= Clock::Now()))
        return std::nullopt;

    const QString activity = "Subscribe " + holder + " Notifications";
    run_.Log("Start " + activity);
    // Counted from the due date, so that a late renewal keeps the rhythm.
    SubscriptionState renewed{due.value_or(Clock::Now()).AddDays(account_.SubscriptionRenewalDays())};
    try {
        subscribe();
    } catch (const std::exception& error) {
        if (run_.IsCancellation(error))
            throw;
        if (IsSubscriptionError(error)) {
            result.AddError(error);
            run_.Log("SUBSCRIBE ERROR: " + QString(error.what()));
            GlobalExceptionHandler::HandleUnexpectedError(SubscribeException(error.what(), std::current_exception()),
                                                          false, "HandleUnexpectedSubscribeException");
            const int errorCount = state.NotificationSubscriptionErrorCount + 1;
            renewed = {GetNextRetryTime(errorCount), errorCount};
        }
    }
    run_.CheckCancelled();
    run_.Log("End " + activity, {}, &result);
    return renewed;
}

void CalendarSync::StoreCalendar(const char* caller, const QUuid& calendarID,
                                 const std::function<void(CalendarEntity&)>& change)
{
    UnitOfWork unitOfWork(caller);
    Transaction transaction(unitOfWork);
    storage_.UpdateCalendarDetails(transaction, calendarID, change);
    transaction.Commit();
}

void CalendarSync::StoreAccount(const char* caller, const std::function<void(AccountEntity&)>& change)
{
    UnitOfWork unitOfWork(caller);
    Transaction transaction(unitOfWork);
    storage_.UpdateAccountDetails(transaction, change);
    transaction.Commit();
}

} // namespace Brevant

#pragma once

#include "accounts/calendar/AccountProviderBase.h"

namespace Brevant {

struct AccountEntity;
struct CalendarEntity;
class UnitOfWork;

/// The steps of one synchronisation of a calendar account, from the calendar list to the push subscriptions.
class CalendarSync
{
public:
    CalendarSync(AccountProviderBase& account, const SyncParam& syncParam);

    void Run(SyncResult& result);

private:
    void SyncCalendarList(SyncResult& result);
    void ReportUnsentEdits(UnitOfWork& unitOfWork, const CachedCalendar& calendar, SyncResult& result);
    void SyncCalendars(SyncResult& result);
    void SyncCalendar(CachedCalendar& calendar, SyncResult& result);
    void SyncReceiveCalendar(const CachedCalendar& calendar, SyncResult& result);
    void SyncReceiveContacts(SyncResult& result);

    void SubscribeCalendarNotifications(CachedCalendar& calendar, SyncResult& result);
    void SubscribeAccountNotifications(SyncResult& result);
    /// Calls `subscribe` when renewal is due, and gives the state to store; none when it was not due.
    std::optional<SubscriptionState> Renew(const QString& holder, const SubscriptionState& state, SyncResult& result,
                                           const std::function<void()>& subscribe);

    void StoreCalendar(const char* caller, const QUuid& calendarID, const std::function<void(CalendarEntity&)>& change);
    void StoreAccount(const char* caller, const std::function<void(AccountEntity&)>& change);

    AccountProviderBase& account_;
    StorageManager& storage_;
    const SyncRun& run_;
    const SyncParam& syncParam_;
    /// A run that a push notification started only receives.
    const bool isPush_;
};

} // namespace Brevant

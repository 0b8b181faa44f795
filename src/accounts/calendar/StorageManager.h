#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "accounts/calendar/CachedContact.h"
#include "model/DataManagers.h"
#include "model/sync/SyncResult.h"
#include "store/Transaction.h"

#include <atomic>
#include <functional>
#include <map>
#include <optional>

namespace Brevant {

class AccountProviderBase;

/// An appointment as the store holds it. Making this is the part that can fail on odd data, and needs no lock.
struct AppointmentRows
{
    AppointmentItemEntity Row;
    std::vector<ICalendarItem> Expanded;
};

/// A series whose rows a bound cut. The user is told of the cut once for each version of the series: of its times,
/// rule, exclusions and changed or cancelled occurrences as the service last sent them. Its texts, and the user's
/// edits waiting to be sent, make no new version.
struct CutSeries
{
    QUuid ID;
    QString Version;
};
CutSeries CutOf(const CachedAppointment& series);

/// The index rows of one appointment, with the cut of a series whose rows a bound cut.
struct ExpandedRows
{
    std::vector<ICalendarItem> Items;
    std::optional<CutSeries> Cut;
};

/// Runs as a renewal of the series within a day has made its rows and is about to write them, where a test holds one.
/// Returns the one it replaces.
using RenewalWriting = std::function<void()>;
RenewalWriting SetRenewalWriting(RenewalWriting hook);

/// As much as a calendar's receive, or making its rows anew, may spend on the search of its rules: a few seconds of
/// libical's search at most.
constexpr qint64 kRuleStepsPerCalendar = 1'000'000;

/// The index rows of a shown calendar's appointments, made before the transaction that writes them.
struct CalendarRows
{
    /// For the calendar as it is to be, and the window as it was then.
    int CategoryID = 0;
    IExpansionRange Window;
    /// Each with the row it was made of.
    std::map<QUuid, std::pair<AppointmentItemEntity, ExpandedRows>> Made;
    /// The calendar's bound of rule steps, which the transaction uses up for what changed meanwhile.
    std::atomic<qint64> RuleSteps = kRuleStepsPerCalendar;
};

/// Maps one calendar account's objects to rows and back, and keeps the occurrence index in step with them. It works in
/// the caller's unit of work or transaction, on any thread.
///
/// Whoever changes a stored object reads it in the transaction that writes it: that is what keeps an edit and a
/// synchronisation from overwriting each other.
class StorageManager
{
public:
    explicit StorageManager(const AccountProviderBase& account) : account_(account) {}

    QUuid AccountID() const;
    AccountEntity GetAccount(UnitOfWork& unitOfWork) const;
    void UpdateAccountDetails(Transaction& transaction, const std::function<void(AccountEntity&)>& change);
    void DeleteAccount(Transaction& transaction);

    /// Calendars, not yet stored, for entries of the service's list. One without a colour gets the first free one.
    std::vector<CachedCalendar> NewCalendars(UnitOfWork& unitOfWork, const ProviderCalendarList& listed,
                                             int birthdayCategoryID) const;
    std::vector<CachedCalendar> GetCalendars(UnitOfWork& unitOfWork) const;
    CachedCalendar GetCalendar(UnitOfWork& unitOfWork, const QUuid& calendarID) const;
    void AddNewCalendar(Transaction& transaction, const CachedCalendar& calendar);
    void UpdateCalendarDetails(Transaction& transaction, const QUuid& calendarID,
                               const std::function<void(CalendarEntity&)>& change);
    void DeleteCalendar(Transaction& transaction, const QUuid& calendarID);

    /// An empty appointment with a new id.
    std::unique_ptr<CachedAppointment> NewAppointment(const CachedCalendar& calendar) const;
    /// Null when the account has no such appointment.
    std::unique_ptr<CachedAppointment> GetAppointment(UnitOfWork& unitOfWork, const QUuid& id) const;
    std::unique_ptr<CachedAppointment> Restore(const AppointmentItemEntity& row, const CachedCalendar& calendar) const;
    AppointmentItemEntity ToEntity(const CachedAppointment& appointment) const;
    AppointmentRows ToRows(const CachedAppointment& appointment, const IExpansionRange& window) const;
    AppointmentRows ToRows(const CachedAppointment& appointment, Transaction& transaction) const;
    void AddAppointmentAndExpanded(Transaction& transaction, const AppointmentRows& rows);
    void UpdateAppointmentAndExpanded(Transaction& transaction, const AppointmentRows& rows);
    void DeleteAppointmentAndExpanded(Transaction& transaction, const QUuid& id);

    CachedContact MapContact(const QUuid& id, ProviderItem item) const;
    CachedContact Restore(const ContactItemEntity& row) const;
    std::vector<Birthday> ExpandBirthdays(const CachedContact& contact, DateTime start, DateTime end) const;
    /// Adds the contact, or replaces the one with its id.
    void StoreContactAndExpanded(Transaction& transaction, const CachedContact& contact);
    void DeleteContactAndExpanded(Transaction& transaction, const QUuid& id);
    void DeleteContactsForAccount(Transaction& transaction);

    /// The dates for which a stored item needs its rows in the index.
    IExpansionRange GetExpandedCurrentRange(UnitOfWork& unitOfWork) const;
    /// The rows of a calendar that is to be shown as `calendar` says, made without the write lock and within a
    /// calendar's bound of rule steps, for `ExpandCalendar`.
    void MakeCalendarRows(UnitOfWork& unitOfWork, const CachedCalendar& calendar, CalendarRows& rows) const;
    /// These three add the rows that the index lacks. An item that cannot be read is reported and skipped. A
    /// calendar leaves out its series that repeat within a day, which `RenewSeriesWithinADay` makes after the write;
    /// it takes what `rows` holds of an appointment unchanged since, and makes the others within what is left of the
    /// bound.
    void ExpandCalendar(Transaction& transaction, const QUuid& calendarID, CalendarRows& rows);
    void ExpandContacts(Transaction& transaction, const IExpansionRange& range);
    /// For a window that grows, in short transactions of its own and within a calendar's bound of rule steps. The
    /// series that repeat within a day are made anew for the whole window, as `RenewSeriesWithinADay` does.
    void ExpandSlice(const IExpansionRange& slice);
    /// Makes anew the rows of the series that repeat within a day and have not ended, of the account or of one
    /// calendar: outside the write lock, within a calendar's bound of rule steps, and written in short transactions of
    /// its own. True when there were any. A series whose calendar was hidden or recoloured meanwhile is left to that
    /// change, and what was made for a window that has moved meanwhile is made again for the one in force.
    bool RenewSeriesWithinADay(const std::optional<QUuid>& calendarID = std::nullopt);
    /// Every write of a series' rows that a bound cut notes the cut here, in the transaction that writes them; the
    /// cut of a version that the user has not been told of is then told by the next `TellSeriesCut`.
    void NoteCut(Transaction& transaction, const CutSeries& cut) const;
    /// Tells, once, of the series whose cut was noted and not yet told, in this process or another.
    void TellSeriesCut(SyncResult& result);

private:
    void SetProviderCalendarItem(CachedCalendar& calendar, ProviderItem item) const;
    CachedCalendar Restore(const CalendarEntity& row) const;
    std::vector<QUuid> GetAppointmentsInRange(UnitOfWork& unitOfWork, const QUuid& calendarID,
                                              const IExpansionRange& range) const;
    /// The rows of a row's appointment, under a budget of `ruleSteps`; none for a series that repeats within a day.
    ExpandedRows ExpandRow(const AppointmentItemEntity& row, const CachedCalendar& calendar,
                           const IExpansionRange& range, std::atomic<qint64>& ruleSteps) const;
    void AddRows(Transaction& transaction, const ExpandedRows& rows) const;

    const AccountProviderBase& account_;
    /// The end of the last slice. The store learns of it only when every account has been expanded, and an item that
    /// is written until then must reach it too.
    std::atomic<qint64> sliceEndTicks_ = 0;
};

} // namespace Brevant

/*
 * Holds the SQL for calendars, appointments, series cuts and contacts that goes beyond the work on
 * single rows in the base class. Whole rows are read through `Select`, which puts the clauses
 * given here after the table's own column list; where a few columns will do, a lambda reads them
 * by position, so it must change together with its SELECT list. Clauses with INDEXED BY rely on
 * the indexes that the schema declares, since SQLite refuses a statement whose named index is
 * missing or cannot serve it. Series cuts are found through their appointments, so they must be
 * deleted first.
 */
#include "store/repositories/ItemRepositories.h"

#include "common/time/Clock.h"
#include "store/repositories/Schema.h"

namespace Brevant {
namespace {

/// Says in the error report which rows claim the same provider id.
StoreException DuplicateAppointmentsError(const std::vector<AppointmentItemEntity>& rows)
{
    // The message and the count come from the shared error. Each row then adds its own keys,
    // numbered from 0: two rows give ID0, Calendar0, Account0 and StartDateTime0, then the same
    // with 1.
    StoreException error = SeveralRowsError(TableOf<AppointmentItemEntity>(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString number = QString::number(i);
        error.AddData("ID" + number, rows[i].ProviderItemID);
        error.AddData("Calendar" + number, rows[i].CalendarID.toString(QUuid::WithoutBraces));
        error.AddData("Account" + number, rows[i].AccountID.toString(QUuid::WithoutBraces));
        error.AddData("StartDateTime" + number, rows[i].StartDateTime.ToIso());
    }
    return error;
}

/// The index that holds the appointments with that answer, if one does.
std::string IndexOfAnswer(RsvpType rsvpStatus)
{
    // The index holds only these two answers. Naming it for another one would make SQLite reject
    // the statement, so the others get an empty string and leave the choice to the planner. The
    // text ends in a space because the callers append the next keyword directly to it.
    const bool isInvitation = rsvpStatus == RsvpType::NotReplied || rsvpStatus == RsvpType::Decline;
    return isInvitation ? "INDEXED BY AppointmentItem_Invitations " : "";
}

/// The condition on the answer, written as a number, so that the index of invitations can serve it.
std::string IsAnswer(RsvpType rsvpStatus, const std::string& table = {})
{
    // With the table "a." and `Decline` this gives "a.RsvpStatus = 4", from which SQLite can
    // prove, while preparing the statement, that the row is in the partial index.
    return table + "RsvpStatus = " + std::to_string(int(rsvpStatus));
}

} // namespace

std::vector<CalendarEntity> CalendarRepository::GetAll(const QUuid& accountID) const
{
    // Without the ORDER BY, SQLite could walk the unique index on AccountID and ProviderCalendarID
    // and return the calendars sorted by the provider's id.
    return Select<CalendarEntity>(connection_, "WHERE AccountID = ? ORDER BY rowid", accountID);
}

void CalendarRepository::ClearSyncState(AccountType accountType)
{
    connection_.Execute(
        "UPDATE Calendar SET SyncState = NULL WHERE AccountID IN (SELECT AccountID FROM Account WHERE AccountType = ?)",
        accountType);
}

QString CalendarRepository::GetDebugData(const QUuid& calendarID) const
{
    return connection_.Scalar<QString>("SELECT ProviderCalendarItemDATA FROM Calendar WHERE CalendarID = ?",
                                       calendarID);
}

std::vector<AppointmentItemEntity> AppointmentItemRepository::GetList(const QUuid& accountID, DateTime startRange,
                                                                      DateTime endRange) const
{
    // Two spans overlap when each starts before the other ends, which is why the end of the range
    // is bound first. For 10:00 to 12:00, an appointment from 9:00 to 10:00 is left out, as 10:00
    // > 10:00 is false, while one from 9:00 to 10:01 is found.
    return Select<AppointmentItemEntity>(connection_, "WHERE AccountID = ? AND StartDateTime < ? AND EndDateTime > ?",
                                         accountID, endRange, startRange);
}

std::vector<AppointmentItemEntity> AppointmentItemRepository::GetList(const QUuid& accountID, const QUuid& calendarID,
                                                                      DateTime startRange, DateTime endRange) const
{
    // The same overlap test, again with the end bound before the start. Both have the same type,
    // so swapping them would compile and change the result.
    return Select<AppointmentItemEntity>(
        connection_, "WHERE AccountID = ? AND CalendarID = ? AND StartDateTime < ? AND EndDateTime > ?", accountID,
        calendarID, endRange, startRange);
}

std::vector<AppointmentItemEntity> AppointmentItemRepository::GetList(const QUuid& accountID, const QUuid& calendarID,
                                                                      DateTime endsAfter) const
{
    // Only the end is tested, so an appointment already running at that time is included, and so
    // is one that starts much later.
    return Select<AppointmentItemEntity>(connection_, "WHERE AccountID = ? AND CalendarID = ? AND EndDateTime > ?",
                                         accountID, calendarID, endsAfter);
}

std::vector<AppointmentItemEntity> AppointmentItemRepository::GetList(const QUuid& accountID,
                                                                      const QUuid& calendarID) const
{
    return Select<AppointmentItemEntity>(connection_, "WHERE AccountID = ? AND CalendarID = ?", accountID, calendarID);
}

std::vector<AppointmentItemEntity> AppointmentItemRepository::GetListToSync(const QUuid& accountID,
                                                                            const QUuid& calendarID) const
{
    // The condition is pasted in from the constant that also defines the partial index, so that
    // SQLite recognises it. The WHERE clause fixes both indexed columns, so the entries already
    // come in rowid order and need no separate sort.
    const std::string clauses =
        std::string("INDEXED BY AppointmentItem_Pending WHERE AccountID = ? AND CalendarID = ? AND ") +
        kHasPendingChange + " ORDER BY rowid";
    return Select<AppointmentItemEntity>(connection_, clauses, accountID, calendarID);
}

std::vector<ProviderItemMarker> AppointmentItemRepository::GetMarkers(const QUuid& accountID,
                                                                      const QUuid& calendarID) const
{
    const auto read = [](Statement& row, ProviderItemMarker& marker) {
        // Fills the fields by position, in the order of the SELECT list below.
        row.Read(marker.ID, marker.ProviderItemID, marker.ProviderItemLastUpdated, marker.StartDateTime,
                 marker.EndDateTime, marker.SyncOperation);
    };
    return connection_.Query<ProviderItemMarker>(
        read,
        "SELECT AppointmentItemID, ProviderItemID, ProviderItemLastUpdated, StartDateTime, EndDateTime, SyncOperation "
        "FROM AppointmentItem WHERE AccountID = ? AND CalendarID = ?",
        accountID, calendarID);
}

std::vector<QUuid> AppointmentItemRepository::GetSeriesNamingFrequenciesWithinADay(const QUuid& accountID,
                                                                                   DateTime endsAfter) const
{
    // LIKE ignores the case of ASCII letters, so both "HOURLY" and "hourly" match. The parentheses
    // matter: AND binds tighter than OR, and without them the last two patterns would match rows
    // of other accounts. A row whose record is NULL is left out.
    return connection_.Query<QUuid>(
        [](Statement& row, QUuid& id) { row.Read(id); },
        "SELECT AppointmentItemID FROM AppointmentItem WHERE AccountID = ? AND IsRecurrence "
        "AND EndDateTime > ? AND (ProviderDATA LIKE '%HOURLY%' OR ProviderDATA LIKE "
        "'%MINUTELY%' OR ProviderDATA LIKE '%SECONDLY%')",
        accountID, endsAfter);
}

std::optional<AppointmentItemEntity> AppointmentItemRepository::GetByProviderID(const QUuid& accountID,
                                                                                const QUuid& calendarID,
                                                                                const QString& providerID) const
{
    // Left to itself SQLite may pick the calendar's index, which makes receiving a calendar quadratic.
    auto rows = Select<AppointmentItemEntity>(
        connection_,
        "INDEXED BY AppointmentItem_ProviderItemID WHERE AccountID = ? AND CalendarID = ? AND ProviderItemID = ?",
        accountID, calendarID, providerID);
    // The index on the provider id is not unique, so the database itself permits duplicates. They
    // are caught here, before `SingleOrNone`, whose own error would give only their count and not
    // say which rows they are.
    if (rows.size() > 1)
        throw DuplicateAppointmentsError(rows);
    return SingleOrNone(std::move(rows));
}

std::vector<IInviteData> AppointmentItemRepository::GetInvitesList(RsvpType rsvpStatus,
                                                                   const std::vector<int>& excludeCategories) const
{
    const auto read = [](Statement& row, IInviteData& invite) {
        row.Read(invite.UniqueModelID.ID, invite.StartDateTime, invite.EndDateTime, invite.CategoryID, invite.Subject,
                 invite.Location, invite.OrganizerName, invite.RsvpStatus, invite.IsRecurrence, invite.RespondUrl);
        // The kind can be set only after the read, which fills both fields.
        invite.StartDateTime = invite.StartDateTime.WithKind(DateTimeKind::Local);
        invite.EndDateTime = invite.EndDateTime.WithKind(DateTimeKind::Local);
    };
    // In SQLite a CROSS JOIN keeps the written order, so the appointments are walked first and the
    // calendar is looked up for each. The excluded categories arrive as one JSON array; an empty
    // array excludes nothing. An appointment without a calendar row drops out in the join, and
    // equal starts are ordered by rowid.
    return connection_.Query<IInviteData>(
        read,
        "SELECT a.AppointmentItemID, a.StartDateTime, a.EndDateTime, c.CategoryID, a.Subject, a.Location, "
        "a.OrganizerName, a.RsvpStatus, a.IsRecurrence, a.RespondUrl "
        "FROM AppointmentItem a " +
            IndexOfAnswer(rsvpStatus) +
            "CROSS JOIN Calendar c ON a.CalendarID = c.CalendarID WHERE a.EndDateTime > ? AND " +
            IsAnswer(rsvpStatus, "a.") +
            " AND c.CategoryID NOT IN (SELECT value FROM json_each(?)) ORDER BY a.StartDateTime, a.rowid",
        Clock::Now(), excludeCategories);
}

int AppointmentItemRepository::GetCount(RsvpType rsvpStatus) const
{
    // Neither categories nor calendars are considered here, so the count can exceed the number of
    // entries that `GetInvitesList` returns for the same answer.
    return connection_.Scalar<int>("SELECT COUNT(*) FROM AppointmentItem " + IndexOfAnswer(rsvpStatus) +
                                       "WHERE EndDateTime > ? AND " + IsAnswer(rsvpStatus),
                                   Clock::Now());
}

QString AppointmentItemRepository::GetDebugData(const QUuid& appointmentItemID) const
{
    return connection_.Scalar<QString>("SELECT ProviderDATA FROM AppointmentItem WHERE AppointmentItemID = ?",
                                       appointmentItemID);
}

void AppointmentItemRepository::DeleteForCalendar(const QUuid& calendarID)
{
    // The series cuts and the occurrence index find their rows through these appointments, so
    // their own deletions for the calendar must run before this one.
    connection_.Execute("DELETE FROM AppointmentItem WHERE CalendarID = ?", calendarID);
}

std::vector<QString> SeriesCutRepository::GetUntoldSubjects(const QUuid& accountID) const
{
    // The account is taken from the appointment, so a cut whose appointment is gone is not
    // returned.
    return connection_.Column<QString>(
        "SELECT a.Subject FROM SeriesCut c JOIN AppointmentItem a USING (AppointmentItemID) "
        "WHERE a.AccountID = ? AND NOT c.IsTold ORDER BY c.rowid",
        accountID);
}

void SeriesCutRepository::MarkTold(const QUuid& accountID)
{
    // Marks every untold cut of the account, not just those that a caller has read: one stored
    // between `GetUntoldSubjects` and this call counts as told too.
    connection_.Execute("UPDATE SeriesCut SET IsTold = 1 WHERE NOT IsTold AND AppointmentItemID IN "
                        "(SELECT AppointmentItemID FROM AppointmentItem WHERE AccountID = ?)",
                        accountID);
}

void SeriesCutRepository::DeleteForCalendar(const QUuid& calendarID)
{
    // Once the appointments are deleted the subquery is empty, and the cuts would stay behind
    // without any error.
    connection_.Execute("DELETE FROM SeriesCut WHERE AppointmentItemID IN "
                        "(SELECT AppointmentItemID FROM AppointmentItem WHERE CalendarID = ?)",
                        calendarID);
}

std::vector<ContactItemEntity> ContactItemRepository::GetList(const QUuid& accountID) const
{
    return Select<ContactItemEntity>(connection_, "WHERE AccountID = ?", accountID);
}

std::vector<ProviderItemMarker> ContactItemRepository::GetMarkers(const QUuid& accountID) const
{
    const auto read = [](Statement& row, ProviderItemMarker& marker) {
        // The other fields keep their defaults, so `SyncOperation` stays `None` for a contact.
        row.Read(marker.ID, marker.ProviderItemID, marker.ProviderItemLastUpdated);
    };
    return connection_.Query<ProviderItemMarker>(
        read, "SELECT ContactItemID, ProviderItemID, ProviderItemLastUpdated FROM ContactItem WHERE AccountID = ?",
        accountID);
}

std::optional<ContactItemEntity> ContactItemRepository::GetByProviderID(const QUuid& accountID,
                                                                        const QString& providerID) const
{
    // Several matches raise the general error, which carries the table's name and the count but no
    // ids.
    return SingleOrNone(
        Select<ContactItemEntity>(connection_, "WHERE AccountID = ? AND ProviderItemID = ?", accountID, providerID));
}

std::vector<MeetingPerson> ContactItemRepository::Search(const QUuid& accountID, const QString& searchText,
                                                         int maxResults) const
{
    const auto read = [](Statement& row, MeetingPerson& person) { row.Read(person.DisplayName, person.EmailAddress); };
    // The numbered parameters let one bound pattern serve both name and address. Searching for
    // "ann" binds "%ann%" and finds "Joanna"; an empty text becomes "%%" and matches every contact
    // with an address. The test against '' drops NULL addresses as well. Without an ORDER BY, it
    // is left open which matches survive the limit.
    return connection_.Query<MeetingPerson>(
        read,
        "SELECT Name, EMail FROM ContactItem "
        "WHERE AccountID = ?1 AND EMail <> '' AND (Name LIKE ?2 OR EMail LIKE ?2) LIMIT ?3",
        accountID, Containing(searchText), maxResults);
}

void ContactItemRepository::DeleteForAccount(const QUuid& accountID)
{
    // `DeleteContactsForAccount` of the occurrence index must run earlier, since it finds its rows
    // through these contacts.
    connection_.Execute("DELETE FROM ContactItem WHERE AccountID = ?", accountID);
}

} // namespace Brevant

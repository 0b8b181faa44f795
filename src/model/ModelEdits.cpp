/*
 * Routes each edit to the account that owns the appointment or calendar, then announces what
 * changed. Appointment edits find the account by model or calendar id, throw when the lookup
 * fails, and hand back the dates touched. Calendar, birthday and history settings run inside
 * `RunSyncLockCode` instead, and there an unknown calendar or account means that nothing happens.
 */
#include "common/errors/Exception.h"
#include "model/Model.h"

namespace Brevant {

// For the id of an occurrence the appointment returned is its series. Callers that mean the single
// occurrence must go on passing the original id to the account, as the edits below do.
Model::OwnedAppointment Model::FindAppointment(const UniqueModelID& id) const
{
    auto account = GetAccountForModelId(id);
    // An id without an account and an id that its account does not know both end as an empty
    // optional, and so in the same exception.
    auto appointment = account ? account->GetAppointmentByModelId(id) : std::nullopt;
    if (!appointment)
        throw ArgumentException("Appointment unknown by modelId");
    return {std::move(account), std::move(*appointment)};
}

UpdateRange Model::AddAppointment(const ICalendar& calendar, const IAppointmentFields& fields,
                                  UniqueModelID& newModelId)
{
    const auto account = GetAccountForCalendar(calendar.CalendarID);
    if (!account)
        throw ArgumentException("Calendar unknown");
    return SaveAndAnnounce(fields.EndDateTime, [&] { return account->AddAppointment(calendar, fields, newModelId); });
}

UpdateRange Model::UpdateAppointment(const UniqueModelID& id, const IAppointmentFields& fields,
                                     const std::optional<ICalendar>& changeCalendar)
{
    const OwnedAppointment found = FindAppointment(id);
    // Calendars are compared by id alone, so a differing name or colour in `changeCalendar` does
    // not count as a move.
    if (!changeCalendar || changeCalendar->CalendarID == found.Appointment.Calendar.CalendarID)
        return SaveAndAnnounce(fields.EndDateTime, [&] { return found.Account->UpdateAppointment(id, fields); });

    // Add first: if that fails the appointment is still where it was.
    UniqueModelID newId;
    UpdateRange range = AddAppointment(*changeCalendar, fields, newId);
    // `DeleteAppointment` announces its own dates; the merged range announced after it covers the
    // old and the new place together.
    range.Merge(DeleteAppointment(id));
    OnModelUpdated(range);
    return range;
}

UpdateRange Model::DeleteAppointment(const UniqueModelID& id)
{
    // The temporary that `FindAppointment` returns lives until the end of the statement and so
    // holds the account during the delete.
    const UpdateRange range = FindAppointment(id).Account->DeleteAppointment(id);
    OnModelUpdated(range);
    return range;
}

UpdateRange Model::EndSeries(const UniqueModelID& firstOccurrenceToExclude)
{
    // `InstanceID` is what tells an occurrence from its series, and it serves below as the start
    // of the first occurrence to drop.
    if (!firstOccurrenceToExclude.InstanceID)
        throw ArgumentException("A series can only be ended at one of its occurrences");
    const UniqueModelID seriesId = firstOccurrenceToExclude.GetSeriesId();
    const auto account = FindAppointment(seriesId).Account;
    // `EndSeriesAppointment` only computes the shortened fields; `UpdateAppointment` stores and
    // announces them. A daily series from 1 March that is ended at its occurrence of 5 March keeps
    // 1 to 4 March.
    return UpdateAppointment(seriesId, account->EndSeriesAppointment(seriesId, *firstOccurrenceToExclude.InstanceID));
}

IAppointment Model::SetAppointmentStatus(const UniqueModelID& id, RsvpType rsvpType)
{
    const OwnedAppointment found = FindAppointment(id);
    OnModelUpdated(found.Account->SetAppointmentStatus(id, found.Appointment, rsvpType));
    return found.Appointment;
}

// The account is looked up inside the locked code, together with the change. The callbacks capture
// by reference, so they must have run before this returns.
void Model::ChangeCalendar(const QUuid& calendarID, const std::function<void(ICalendarAccount&)>& change)
{
    RunSyncLockCode([&] {
        if (const auto account = GetAccountForCalendar(calendarID))
            change(*account);
    });
}

void Model::SetCalendarDisplay(const QUuid& calendarID, bool newDisplay)
{
    ChangeCalendar(calendarID, [&](ICalendarAccount& account) {
        account.SetCalendarDisplay(calendarID, newDisplay);
        DatabaseContentChanged();
    });
}

void Model::SetCalendarCategoryID(const QUuid& calendarID, int categoryID)
{
    ChangeCalendar(calendarID, [&](ICalendarAccount& account) {
        account.SetCalendarCategoryID(calendarID, categoryID);
        AnnounceColors();
    });
}

void Model::SetCalendarHideOnLiveTile(const QUuid& calendarID, bool hideOnLiveTile)
{
    // Unlike the display and category setters, this one announces nothing.
    ChangeCalendar(calendarID,
                   [&](ICalendarAccount& account) { account.SetCalendarHideOnLiveTile(calendarID, hideOnLiveTile); });
}

void Model::SetSyncBirthdays(const QUuid& accountID, bool syncBirthdays)
{
    RunSyncLockCode([&] {
        if (const auto account = GetAccount(accountID)) {
            account->SetSyncBirthdays(syncBirthdays);
            DatabaseContentChanged();
        }
    });
}

void Model::RewriteBirthdays()
{
    RunSyncLockCode([&] {
        for (const auto& account : CalendarAccounts())
            account->RewriteBirthdays();
    });
}

void Model::ResetHistory()
{
    RunSyncLockCode([&] {
        for (const auto& account : CalendarAccounts())
            account->ResetHistory();
    });
}

void Model::ResetAppointmentColorPalette()
{
    // No account is touched: listeners are only told that the colours they hold are out of date.
    RunSyncLockCode([&] { AnnounceColors(); });
}

void Model::AnnounceColors()
{
    CalendarColorChanged.Raise();
    DatabaseContentChanged();
}

} // namespace Brevant

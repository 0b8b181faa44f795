/*
 * Looks up appointments and applies the user's additions, edits and deletions to the stored rows.
 * A write loads the appointment, checks what its calendar or its `Enabled` flags allow, changes
 * the object in memory and then writes its rows, all in one transaction whose commit comes last.
 * Edits of a series, of one occurrence and of the answer to an invitation all pass through `Edit`.
 * Each write returns an `UpdateRange` that tells the caller which times to show afresh.
 */
#include "accounts/calendar/AccountProviderBase.h"
#include "accounts/calendar/StorageManager.h"
#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

// The members of AccountProviderBase that read and edit appointments for the user. An edit is stored and marked at
// once; the service hears of it at the next synchronisation.
namespace Brevant {
namespace {

using Supported = AppointmentSupportedType;

// Never returns null: an unknown id throws, so callers use the result without a check.
std::unique_ptr<CachedAppointment> GetExisting(const StorageManager& storage, UnitOfWork& unitOfWork,
                                               const UniqueModelID& id)
{
    auto appointment = storage.GetAppointment(unitOfWork, id.ID);
    if (!appointment)
        throw ArgumentException("Appointment unknown by modelId");
    return appointment;
}

/// The appointment, or the one occurrence of it, that the id names.
IAppointment TargetOf(const CachedAppointment& appointment, const UniqueModelID& id)
{
    if (!id.InstanceID)
        return appointment.ToAppointment();
    const auto occurrence = appointment.GetOccurrence(*id.InstanceID);
    // Once the whole series is marked for deletion, its occurrences count as unknown, even if one
    // could still be computed.
    if (!occurrence || appointment.Pending.IsDelete())
        throw ArgumentException("Appointment unknown by modelId");
    return *occurrence;
}

/// A start that the device's clock skips, such as 02:30 on the night that summer time begins, means the time as long
/// after the change (RFC 5545, 3.3.5). The end moves with it, so that the appointment keeps its length.
CachedAppointmentFields OutOfClockGap(CachedAppointmentFields fields)
{
    if (fields.IsAllDay)
        return fields;
    const DateTime start = fields.StartDateTime;
    // The way to UTC and back changes only a time that the clock skips. If the clock jumps from
    // 02:00 to 03:00, 02:30 comes back as 03:30, so `skipped` is one hour and 02:30 to 03:00
    // becomes 03:30 to 04:00. For other times the difference is zero.
    const TimeSpan skipped = start.WithKind(DateTimeKind::Local).ToUniversalTime().ToLocalTime() - start;
    fields.StartDateTime += skipped;
    fields.EndDateTime += skipped;
    return fields;
}

/// A change by the user is sent again, whatever the service said of the one before.
void ClearRefusal(CachedAppointment& appointment)
{
    // `AppointmentSender` marks a refused addition with the status `Error` and passes over refused
    // additions when sending. Without this reset, the corrected appointment could stay unsent with
    // the old message beside it.
    appointment.SyncStatus = AppointmentSyncStatus::None;
    appointment.SyncStatusMessage.clear();
}

// Logs the failed lookup and returns without throwing. The logged range is the one second from the
// wanted start, such as 10:00:00 to 10:00:01.
void ReportMissingOccurrence(const CachedAppointment& series, DateTime originalStart)
{
    InvalidOperationException error("Item not found in expanding recurrence");
    error.AddData("startDate", originalStart.ToIso());
    error.AddData("endDate", originalStart.AddSeconds(1).ToIso());
    error.AddData("recurrenceData", series.GetRecurrenceDebugData());
    GlobalExceptionHandler::LogExceptionToServerAndAnalytics(error, false, "GetCalendarItem");
}

} // namespace

// The id can name an appointment or a contact, whose birthday is shown as a calendar item.
// Appointments are tried first, and what cannot be found gives an empty result instead of an
// exception.
std::optional<CalendarItemDetails> AccountProviderBase::GetCalendarItem(const UniqueModelID& id) const
{
    UnitOfWork unitOfWork("GetCalendarItem");
    if (const auto appointment = storage_->GetAppointment(unitOfWork, id.ID)) {
        // `InstanceID` matters only for a series; with a single appointment it is ignored.
        if (!id.InstanceID || !appointment->IsSeries())
            return appointment->ToAppointment();
        if (const auto occurrence = appointment->GetOccurrence(*id.InstanceID))
            return *occurrence;
        ReportMissingOccurrence(*appointment, *id.InstanceID);
        return std::nullopt;
    }

    const auto contact = unitOfWork.ContactItems.Find(id.ID);
    // A birthday is worked out for a given day, so `InstanceID` is required here, and the contact
    // must belong to this account.
    if (!contact || contact->AccountID != AccountID() || !id.InstanceID)
        return std::nullopt;
    // Expands just the day that begins at `InstanceID`: for 5 March 00:00 the range ends at 6
    // March 00:00. The first birthday found is the answer.
    const auto birthdays =
        storage_->ExpandBirthdays(storage_->Restore(*contact), *id.InstanceID, id.InstanceID->AddDays(1));
    if (birthdays.empty())
        return std::nullopt;
    return birthdays.front();
}

// Gives the whole appointment even if the id names an occurrence. An unknown id gives an empty
// result, unlike in the methods that use `GetExisting`.
std::optional<IAppointment> AccountProviderBase::GetAppointmentByModelId(const UniqueModelID& id) const
{
    UnitOfWork unitOfWork("GetAppointmentByModelId");
    const auto appointment = storage_->GetAppointment(unitOfWork, id.ID);
    return appointment ? std::optional(appointment->ToAppointment()) : std::nullopt;
}

bool AccountProviderBase::IsFirstOccurrence(const UniqueModelID& seriesId, DateTime occurrenceStart) const
{
    UnitOfWork unitOfWork("IsFirstOccurrence");
    return GetExisting(*storage_, unitOfWork, seriesId)->IsFirstOccurrence(occurrenceStart);
}

// Only computes the fields of the shortened series. Nothing is stored, so the caller has to save
// them for the series to end.
IAppointmentFields AccountProviderBase::EndSeriesAppointment(const UniqueModelID& seriesId,
                                                             DateTime firstOccurrenceToExclude) const
{
    UnitOfWork unitOfWork("EndSeriesAppointment");
    return GetExisting(*storage_, unitOfWork, seriesId)->EndSeriesAppointment(firstOccurrenceToExclude);
}

UpdateRange AccountProviderBase::AddAppointment(const ICalendar& calendar, const IAppointmentFields& fields,
                                                UniqueModelID& newModelId)
{
    UnitOfWork unitOfWork("AddAppointment");
    Transaction transaction(unitOfWork);
    const auto appointment = storage_->NewAppointment(storage_->GetCalendar(unitOfWork, calendar.CalendarID));
    if (!appointment->Calendar.IsAddAllowed)
        throw ArgumentException("No Add allowed in calendar");
    // The start is moved out of a clock gap before it is stored, and a recurrence that does not
    // fit the type throws here, before any row is written.
    appointment->Pending.Add(CheckRecurrence(OutOfClockGap(fields)));
    storage_->AddAppointmentAndExpanded(transaction, storage_->ToRows(*appointment, transaction));
    transaction.Commit();

    // Set only after the commit, so a failed addition leaves the caller's id as it was.
    newModelId = appointment->UniqueModelID;
    UpdateRange range;
    range.AddAppointment(fields);
    return range;
}

UpdateRange AccountProviderBase::UpdateAppointment(const UniqueModelID& id, const IAppointmentFields& fields)
{
    // The stored values are ignored: `fields` replaces them as a whole, so it must be complete and
    // not just hold what changed.
    return Edit(id, [&](const IAppointment&) { return fields; });
}

UpdateRange AccountProviderBase::SetAppointmentStatus(const UniqueModelID& id, const IAppointment&, RsvpType rsvpType)
{
    // The values are those stored now: the caller's may be older, or those of the series instead of the occurrence.
    return Edit(id, [&](IAppointment target) -> CachedAppointmentFields {
        // Because nothing but `RsvpStatus` differs from the stored values, `Edit` also accepts
        // this for an appointment that can only be answered.
        target.RsvpStatus = rsvpType;
        return target;
    });
}

// Loads the appointment or occurrence, lets `newFields` derive the wanted values from what is
// stored now, and saves them as a pending change. Reading and writing share one transaction, and
// every refusal throws before anything is written.
UpdateRange AccountProviderBase::Edit(const UniqueModelID& id,
                                      const std::function<CachedAppointmentFields(IAppointment)>& newFields)
{
    UnitOfWork unitOfWork("UpdateAppointment");
    Transaction transaction(unitOfWork);
    const auto appointment = GetExisting(*storage_, unitOfWork, id);
    const IAppointment target = TargetOf(*appointment, id);
    const auto refuse = [&] {
        ArgumentException error(id.InstanceID ? "No edit of appointment occurrence allowed"
                                              : "No edit of appointment allowed");
        error.AddData("AppointmentDebugData", unitOfWork.AppointmentItems.GetDebugData(id.ID));
        throw error;
    };
    // Either right is enough to get this far; what an appointment with only `Respond` may change
    // is checked below.
    if (!IsSet(target.Enabled, Supported::Edit) && !IsSet(target.Enabled, Supported::Respond))
        refuse();

    const CachedAppointmentFields requested = newFields(target);
    if (!IsSet(target.Enabled, Supported::Edit)) {
        // Only the answer is sent, so any other change would be undone by the next synchronisation.
        CachedAppointmentFields answered = target;
        answered.RsvpStatus = requested.RsvpStatus;
        // `answered` is the stored state with only the new answer put in. Accepting alone makes
        // both sides equal and passes; accepting and also changing the subject leaves a difference
        // and is refused as a whole.
        if (requested != answered)
            refuse();
    }
    // Comes after the comparison above. Otherwise, moving a stored start out of a clock gap would
    // make a mere answer look like a change of time.
    const CachedAppointmentFields fields = CheckRecurrence(OutOfClockGap(requested));
    if (id.InstanceID)
        appointment->UpdateOccurence(*id.InstanceID, fields);
    else
        appointment->Update(fields);
    ClearRefusal(*appointment);
    storage_->UpdateAppointmentAndExpanded(transaction, storage_->ToRows(*appointment, transaction));
    transaction.Commit();

    UpdateRange range;
    // Both the old and the new times are reported. When an appointment moves from Monday to
    // Thursday, Monday must lose it and Thursday must show it.
    range.AddAppointment(target);
    range.AddAppointment(fields);
    return range;
}

// Deletes in one of three ways: an occurrence becomes an edit of its series, an addition that the
// service cannot hold is removed at once, and anything else is marked and stays stored until the
// deletion has been sent.
UpdateRange AccountProviderBase::DeleteAppointment(const UniqueModelID& id)
{
    UnitOfWork unitOfWork("DeleteAppointment");
    Transaction transaction(unitOfWork);
    const auto appointment = GetExisting(*storage_, unitOfWork, id);
    const IAppointment target = TargetOf(*appointment, id);
    if (!IsSet(target.Enabled, Supported::Delete)) {
        throw ArgumentException(id.InstanceID ? "No delete of appointment occurence allowed"
                                              : "No delete of appointment allowed");
    }

    UpdateRange range;
    // `target` was copied before the change, so the range covers the times that the appointment is
    // about to leave.
    range.AddAppointment(target);
    // A pending addition may be dropped without telling the service only if no earlier attempt can
    // have reached it. Where an attempt may have gone unanswered, the service might hold the
    // event, so the deletion is marked and sent instead.
    if (id.InstanceID) {
        appointment->DeleteOccurence(*id.InstanceID);
        ClearRefusal(*appointment);
        storage_->UpdateAppointmentAndExpanded(transaction, storage_->ToRows(*appointment, transaction));
    } else if (appointment->Pending.IsAdd() && (!MayHoldUnansweredAdditions() || appointment->IsRefusedAddition())) {
        // A refused addition is known to be nowhere else.
        storage_->DeleteAppointmentAndExpanded(transaction, id.ID);
    } else {
        // The row has to survive for now: `AppointmentSender` finds the pending deletion in it and
        // removes it once the request has succeeded.
        appointment->Delete();
        storage_->UpdateAppointmentAndExpanded(transaction, storage_->ToRows(*appointment, transaction));
        // These other rows are removed outright, without a pending deletion of their own. Their
        // times are not collected, so the range is widened to everything.
        for (const UniqueModelID& other : GetSameIdSeries(*appointment)) {
            storage_->DeleteAppointmentAndExpanded(transaction, other.ID);
            range = UpdateRange::All();
        }
    }
    transaction.Commit();
    return range;
}

// Works on its own copy, so a correction for the provider reaches the returned fields and not the
// caller's. Fields without `RecurrenceInfo` pass through unchanged.
CachedAppointmentFields AccountProviderBase::CheckRecurrence(CachedAppointmentFields fields) const
{
    if (fields.RecurrenceInfo) {
        if (fields.RecurrenceType != RecurrenceType::Series)
            throw InvalidOperationException("RecurrenceInfo only valid for Series");
        CorrectProviderSpecificRecurrenceInfo(*fields.RecurrenceInfo);
    }
    return fields;
}

} // namespace Brevant

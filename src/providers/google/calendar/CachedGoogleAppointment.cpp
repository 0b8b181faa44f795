/*
 * Translates between a stored Google event and the appointment's field values, in both directions,
 * and manages the exceptions of a series. UpdateModifiedOrDeletedOccurrences fills one list with
 * changed and cancelled occurrences alike; GetModifiedOccurrences and GetDeletedOccurrences split
 * it by isDeleted, and both identify an occurrence by OriginalStartOf.
 */
#include "providers/google/calendar/CachedGoogleAppointment.h"

#include "common/errors/Exception.h"
#include "providers/google/calendar/EventMapping.h"

namespace Brevant::Google {

const Google::Calendar* CachedGoogleAppointment::CalendarRecord() const
{
    const Brevant::ProviderItem& record = Calendar.ProviderCalendarItem;
    return record ? &record.As<Google::Calendar>() : nullptr;
}

// An id not yet in the list is simply added. The argument must not refer to an element of the list
// itself, as erasing moves or destroys elements before it is copied in.
void CachedGoogleAppointment::UpdateModifiedOrDeletedOccurrences(const Brevant::ProviderItem& occurrence)
{
    const QString id = occurrence.ID();
    std::erase_if(ModifiedOrDeletedOccurences, [&](const Brevant::ProviderItem& stored) { return stored.ID() == id; });
    ModifiedOrDeletedOccurences.push_back(occurrence);
}

Google::Event CachedGoogleAppointment::CreateNewProviderItem() const
{
    Google::Event event;
    // A new appointment has no provider item yet, and Event() needs one.
    const Google::Event* current = ProviderItem() ? &Event() : nullptr;
    CopyFieldsToProviderItem(event, CurrentFieldValues(), current, CalendarRecord());
    return event;
}

// Needs a stored provider item: the patch takes its id from there and is built against its values.
Google::PatchEvent CachedGoogleAppointment::CreatePatchEvent(const Google::Event* allGuests) const
{
    return Google::CreatePatchEvent(Event().id, CurrentFieldValues(), &Event(), CalendarRecord(), allGuests);
}

CachedAppointmentFields CachedGoogleAppointment::MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const
{
    return ToAppointmentFields(item.As<Google::Event>(), Calendar.DefaultReminderMinutesBeforeStart);
}

std::vector<ModifiedAppointmentOccurence> CachedGoogleAppointment::GetModifiedOccurrences() const
{
    std::vector<ModifiedAppointmentOccurence> modified;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        if (const auto& occurrence = item.As<Google::Event>(); !occurrence.isDeleted())
            modified.push_back({OriginalStartOf(occurrence), MapToAppointmentFieldValues(item)});
    }
    return modified;
}

std::vector<DateTime> CachedGoogleAppointment::GetDeletedOccurrences() const
{
    std::vector<DateTime> starts;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        if (const auto& occurrence = item.As<Google::Event>(); occurrence.isDeleted())
            starts.push_back(OriginalStartOf(occurrence));
    }
    return starts;
}

DateTime CachedGoogleAppointment::OriginalStartOf(const Google::Event& occurrence) const
{
    if (!occurrence.originalStartTime)
        throw FormatException("The service sent an occurrence without its original start.");
    const DateTime start = occurrence.originalStartTime->GetDateTime();
    if (!Pending.HasValues() || !Event().start)
        return start;
    const DateTime seriesStart = Event().start->GetDateTime();
    // Moves the time of day only, not the date. If the series starts at 09:00 and the pending edit
    // says 11:30, an original start on the 5th at 09:00 becomes the 5th at 11:30.
    return start + (Pending.Values->StartDateTime.TimeOfDay() - seriesStart.TimeOfDay());
}

QString CachedGoogleAppointment::StartTimeZoneId() const
{
    if (!ProviderItem())
        return {};
    const auto& start = Event().start;
    // A whole-day event has a date but no dateTime, so it gives no time zone.
    return start && start->dateTime ? start->timeZone : QString();
}

Brevant::ProviderItem CachedGoogleAppointment::Anonymise(const Brevant::ProviderItem& item, bool isOccurrence) const
{
    // Works on a copy, so the stored event keeps its texts and people. Fields not replaced below,
    // such as the id and the start, pass through as they are.
    Google::Event event = item.As<Google::Event>();
    const QString prefix = isOccurrence ? "Modified " : "";
    event.summary = prefix + "Subject Recurrence Error";
    event.location = prefix + "Location Recurrence Error";
    event.description = prefix + "Body Recurrence Error";
    event.attendees.reset();
    event.creator.reset();
    event.organizer.reset();
    return event;
}

} // namespace Brevant::Google

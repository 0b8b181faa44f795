#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "providers/google/records/Calendar.h"

// Between Google's events and Quillon's appointment fields. All times of the fields are local.
namespace Brevant::Google {

/// `calendarDefaultReminder` serves an event that uses the calendar's reminders.
CachedAppointmentFields ToAppointmentFields(const Event& event, std::optional<int> calendarDefaultReminder);

RsvpType GetRsvpType(const QString& responseStatus);
/// The rule of a series that starts then.
RecurrenceInfo GetRecurrenceInfo(const Event& event, DateTime seriesStart);

/// Between Google's event colours ("1" to "11") and Quillon's categories; none for what has no counterpart.
std::optional<int> ConvertGoogleColorIDtoQuillonColorID(const QString& colorId);
QString ConvertQuillonColorIDtoGoogleColorID(std::optional<int> categoryID);

/// The reminders to send. The calendar's defaults when the minutes are its own; otherwise a pop-up, followed by the
/// e-mail and SMS reminders that the event and the calendar have, since Quillon cannot show those.
EventReminder CreateReminders(const Event* current, const Calendar* calendar, std::optional<int> minutes);
Reminders AddNonPopupReminders(const std::optional<Reminders>& reminders);
std::vector<EventAttendee> CreateAttendees(const std::vector<MeetingPerson>& persons);

/// Fills a new event. `current` is the event as the service holds it, if it does.
void CopyFieldsToProviderItem(Event& target, const CachedAppointmentFields& fields, const Event* current,
                              const Calendar* calendar);

/// The partial update for edited fields. `current` is the event as the fields were mapped from it; when the service
/// left guests out of it, `allGuests` is the same event with all of them.
PatchEvent CreatePatchEvent(const QString& eventId, const CachedAppointmentFields& fields, const Event* current,
                            const Calendar* calendar, const Event* allGuests = nullptr);

/// Whether the guests that the fields name are those of the event.
bool HasSameInvitees(const CachedAppointmentFields& fields, const Event* current);

} // namespace Brevant::Google

/*
 * Translates iCalendar events into the application's appointment fields. One mapping serves the
 * master event and its overrides alike, and the occurrence records are split by their status:
 * cancelled ones are reported as deleted starts, the others as modified occurrences with their own
 * field values. Both kinds are keyed by the start they had in the series, shifted when a change of
 * the series' time is still pending. The free functions choose the alarm behind the reminder and
 * recognise the user among an event's contacts.
 */
#include "providers/caldav/CachedCalDavAppointment.h"

#include "common/colors/Category.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/icalendar/TimeZoneRules.h"
#include "providers/caldav/CalDavRecords.h"

#include <algorithm>
#include <limits>

namespace Brevant {
namespace {

using ICal::Contact;

RsvpType GetRsvpType(const Contact& attendee)
{
    // A status other than these three, also an empty one, counts as not replied.
    const QString& status = attendee.ParticipationStatus;
    return status == Contact::ParticipationStatus_ACCEPTED    ? RsvpType::Accept
           : status == Contact::ParticipationStatus_TENTATIVE ? RsvpType::Tentative
           : status == Contact::ParticipationStatus_DECLINED  ? RsvpType::Decline
                                                              : RsvpType::NotReplied;
}

std::optional<int> GetReminderTimeInMinutes(const ICal::Event& event)
{
    const auto alarm = ReminderAlarm(event);
    return alarm == event.Alarms.end() ? std::nullopt : ReminderMinutesOf(*alarm);
}

// Runs only for events with attendees, so an organiser alone does not make a meeting.
void MapMeeting(const ICal::Event& event, const CachedCalendar& calendar, CachedAppointmentFields& fields)
{
    fields.IsMeeting = true;
    // Without an organiser no one else has invited the user: the meeting is the user's own.
    fields.IsUserOrganizer = !event.Organizer || IsSelf(*event.Organizer, event, calendar);
    if (event.Organizer)
        fields.Organizer = MeetingPerson{event.Organizer->CommonName, event.Organizer->Email, RsvpType::Accept};
    for (const Contact& attendee : event.Attendees) {
        // The user's own reply matters only when someone else organises. If several attendees
        // match the user, the last one decides.
        if (!fields.IsUserOrganizer && IsSelf(attendee, event, calendar))
            fields.RsvpStatus = GetRsvpType(attendee);
        // This test is separate from the one above, so the user is listed among the invitees too.
        if (!attendee.Email.isEmpty() && attendee.IsParticipant()) {
            const QString& name = attendee.CommonName.isEmpty() ? attendee.Email : attendee.CommonName;
            fields.Invitees.push_back({name, attendee.Email, GetRsvpType(attendee)});
        }
    }
}

} // namespace

bool ShowsOrSounds(const ICal::Alarm& alarm)
{
    return alarm.Action == ICal::AlarmActions::DISPLAY || alarm.Action == ICal::AlarmActions::AUDIO;
}

std::vector<ICal::Alarm>::const_iterator ReminderAlarm(const ICal::Event& event)
{
    return std::ranges::find_if(event.Alarms, ShowsOrSounds);
}

std::optional<int> ReminderMinutesOf(const ICal::Alarm& alarm)
{
    // Checked in this order because the duration can be asked for only once there is a trigger.
    if (!alarm.Trigger || !alarm.Trigger->Duration())
        return std::nullopt;
    // The sign is dropped, so triggers of -15 and 15 minutes both give 15. The cap comes before
    // the cast, as converting a double beyond the range of int is undefined behaviour.
    return int(std::min<double>(std::abs(alarm.Trigger->Duration()->TotalMinutes()), std::numeric_limits<int>::max()));
}

bool IsSelf(const Contact& contact, const ICal::Event& event, const CachedCalendar& calendar)
{
    // Without this, a contact with no address would match an account e-mail or calendar
    // description that is empty as well.
    if (contact.Email.isEmpty())
        return false;
    if (EqualsIgnoringCase(contact.Email, event.AccountEmail))
        return true;
    // Without the calendar's properties only the account's e-mail can identify the user.
    if (!calendar.ProviderCalendarItem)
        return false;
    const auto& properties = calendar.ProviderCalendarItem.As<Dav::CalendarProperties>();
    return EqualsIgnoringCase(contact.Email, properties.Description) ||
           properties.UserAddresses.contains(contact.Email, Qt::CaseInsensitive);
}

CachedAppointmentFields CachedCalDavAppointment::MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const
{
    const auto& event = item.As<ICal::Event>();
    CachedAppointmentFields fields;
    fields.StartDateTime = event.Start.ToLocal(event.TimeZones);
    fields.EndDateTime = event.End.ToLocal(event.TimeZones);
    fields.IsAllDay = event.IsAllDay;
    fields.Subject = event.Summary.value_or(QString());
    fields.Location = event.Location.value_or(QString());
    fields.Description = event.Description.value_or(QString());
    fields.ReminderMinutesBeforeStart = GetReminderTimeInMinutes(event);
    // An unknown category is left unset and not passed on.
    if (event.CategoryID && Category::IsValidAppointmentCategory(*event.CategoryID))
        fields.AppointmentCategoryID = event.CategoryID;
    if (!event.Attendees.empty())
        MapMeeting(event, Calendar, fields);
    // An override is a single occurrence even if it carries recurrence lines, so it gets no
    // pattern of its own.
    if (event.IsSeries() && !event.RecurrenceID) {
        const InternetCalendarRecurrenceHelper rule(event.GetRecurrenceLines(), event.TimeZones);
        fields.RecurrenceType = RecurrenceType::Series;
        // The pattern is built from the local start, which therefore has to be filled in above
        // first.
        fields.RecurrenceInfo.emplace(rule.GetRecurrencePattern(fields.StartDateTime, event.Start.RuleZone()));
    }
    return fields;
}

AppointmentSupportedType CachedCalDavAppointment::Enabled() const
{
    // The provider item is tested first because an appointment not yet on the server may have
    // none.
    const bool isLoneOccurrence = ProviderItem() && ProviderItem().As<ICal::Event>().RecurrenceID;
    return isLoneOccurrence ? Unset(CachedAppointment::Enabled(), AppointmentSupportedType::RecurrencePattern)
                            : CachedAppointment::Enabled();
}

bool CachedCalDavAppointment::IsCalendarWritable() const
{
    const Brevant::ProviderItem& calendar = Calendar.ProviderCalendarItem;
    return calendar && calendar.As<Dav::CalendarProperties>().IsWritable();
}

std::vector<ModifiedAppointmentOccurence> CachedCalDavAppointment::GetModifiedOccurrences() const
{
    std::vector<ModifiedAppointmentOccurence> occurrences;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        // An override goes through the same mapping as the master, so the two sets of values can
        // be compared field by field.
        if (const auto& event = item.As<ICal::Event>(); event.Status != ICal::Statuses::CANCELLED)
            occurrences.push_back({OriginalStartOf(event), MapToAppointmentFieldValues(item)});
    }
    return occurrences;
}

std::vector<DateTime> CachedCalDavAppointment::GetDeletedOccurrences() const
{
    std::vector<DateTime> starts;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        if (const auto& event = item.As<ICal::Event>(); event.Status == ICal::Statuses::CANCELLED)
            starts.push_back(OriginalStartOf(event));
    }
    return starts;
}

// Each occurrence record has to carry a RECURRENCE-ID, as value() throws without one.
DateTime CachedCalDavAppointment::OriginalStartOf(const ICal::Event& occurrence) const
{
    const auto& series = ProviderItem().As<ICal::Event>();
    const DateTime start = series.OccurrenceStart(occurrence.RecurrenceID.value());
    if (!Pending.HasValues())
        return start;
    const DateTime seriesStart = series.Start.ToLocal(series.TimeZones);
    // Only the time of day moves, not the date. If the series starts at 9:00 and a pending edit
    // puts it at 10:30, the difference is 90 minutes, and an override for 9:00 on the 5th is keyed
    // to 10:30 on the 5th.
    return start + (Pending.Values->StartDateTime.TimeOfDay() - seriesStart.TimeOfDay());
}

QString CachedCalDavAppointment::StartTimeZoneId() const
{
    return ProviderItem().As<ICal::Event>().Start.RuleZone().value_or(QString());
}

const Zone* CachedCalDavAppointment::StartZone() const
{
    const QString zoneId = StartTimeZoneId();
    // A start without a zone gives an empty id and so a null pointer, which callers have to
    // expect.
    return zoneId.isEmpty() ? nullptr : ICal::FindZone(zoneId, ProviderItem().As<ICal::Event>().TimeZones);
}

DateTime CachedCalDavAppointment::SeriesEndBefore(DateTime firstOccurrenceToExclude) const
{
    // Leaving out a daily series from the 8th at 10:00 gives an end of 9:59 that day: the
    // occurrence on the 7th stays, the one on the 8th does not.
    return firstOccurrenceToExclude.AddMinutes(-1);
}

Brevant::ProviderItem CachedCalDavAppointment::Anonymise(const Brevant::ProviderItem& item, bool) const
{
    // Only what is named here is copied, so that a field added later cannot leak.
    const auto& event = item.As<ICal::Event>();
    ICal::Event blank;
    blank.Summary = "Subject Recurrence Error";
    blank.Location = "Location Recurrence Error";
    blank.Description = "Body Recurrence Error";
    blank.IsAllDay = event.IsAllDay;
    // Times, status and recurrence data stay as they are, so the copy keeps its place in time and
    // its role as master, override or cancelled occurrence.
    blank.Start = event.Start;
    blank.End = event.End;
    blank.Status = event.Status;
    blank.RecurrenceID = event.RecurrenceID;
    blank.Recurrences = event.Recurrences;
    blank.RDates = event.RDates;
    blank.ExDates = event.ExDates;
    return blank;
}

} // namespace Brevant

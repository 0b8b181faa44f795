/*
 * Turns a Facebook event into the fields and occurrences that a calendar shows. Both paths send
 * their times through Local and EndOf, so an event and its expanded occurrences follow the same
 * rules for time zone and missing end. An event with several dates is shown as a series, although
 * it has no pattern, only a list of times.
 */
#include "providers/facebook/CachedFacebookAppointment.h"

#include "common/text/Localizer.h"
#include "common/time/DateTimeExtensions.h"
#include "platform/DeploymentSettings.h"
#include "providers/facebook/OAuth2Facebook.h"

namespace Brevant::Facebook {
namespace {

/// The service gives times with their offset, which are read as local time; one in UTC is made so too.
DateTime Local(DateTime time)
{
    return time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : time;
}

// `start` has to be local already, since a missing end is computed from it without conversion.
DateTime EndOf(DateTime start, const std::optional<DateTime>& end)
{
    return end ? Local(*end) : start.AddHours(CachedFacebookAppointment::DefaultDurationHours);
}

RsvpType ToRsvpType(RSVPstatus status)
{
    switch (status) {
    case RSVPstatus::attending: return RsvpType::Accept;
    case RSVPstatus::maybe: return RsvpType::Tentative;
    case RSVPstatus::not_replied: return RsvpType::NotReplied;
    case RSVPstatus::declined: return RsvpType::Decline;
    // Neither of these is an answer to an invitation, so they end as None. With no default label,
    // a compiler can warn when a new status is not handled.
    case RSVPstatus::created:
    case RSVPstatus::interested: break;
    }
    return RsvpType::None;
}

} // namespace

CachedAppointmentFields CachedFacebookAppointment::MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const
{
    const auto& event = item.As<Facebook::Event>();
    CachedAppointmentFields fields;
    fields.Subject = event.name;
    // A place without a name counts as no place, so the plain location text is used instead.
    fields.Location = event.place && !event.place->name.isEmpty() ? event.place->name : event.location;
    fields.StartDateTime = Local(event.start_time);
    fields.EndDateTime = EndOf(fields.StartDateTime, event.end_time);
    // Tested on the converted times, so it has to follow the two lines above; both ends must
    // qualify.
    fields.IsAllDay = IsWholeDay(fields.StartDateTime) && IsWholeDay(fields.EndDateTime);
    fields.RsvpStatus = ToRsvpType(event.RsvpStatus);
    fields.IsMeeting = true;
    fields.IsUserOrganizer = false;
    if (event.owner)
        fields.Organizer = MeetingPerson{.DisplayName = event.owner->name};
    fields.Url = DeploymentSettings::GetUrl(kWebUrlSetting, "/events/" + QUrl::toPercentEncoding(event.id));
    // The text gives only the number of dates: four entries pass 4 to the message.
    if (!event.event_times.empty()) {
        fields.RecurrenceType = RecurrenceType::Series;
        fields.RecurrenceInfo.emplace(Localizer::GetString("EventScheduledXTimes", int(event.event_times.size())));
    }
    return fields;
}

QString CachedFacebookAppointment::ReadOnlyReason() const
{
    return Localizer::GetString("ReadOnlyReasonFacebookEvent");
}

std::vector<AppointmentOccurence> CachedFacebookAppointment::ExpandAllOccurrences(DateTime rangeStartDate,
                                                                                  DateTime rangeEndDate) const
{
    std::vector<AppointmentOccurence> occurrences;
    // An event without listed times gives an empty result; its own start and end are not added
    // here.
    for (const EventTime& time : ProviderItem().As<Facebook::Event>().event_times) {
        const DateTime start = Local(time.start_time);
        const DateTime end = EndOf(start, time.end_time);
        if (DateTimeRange::IsInRange(start, end, rangeStartDate, rangeEndDate))
            occurrences.emplace_back(start, end);
    }
    return occurrences;
}

} // namespace Brevant::Facebook

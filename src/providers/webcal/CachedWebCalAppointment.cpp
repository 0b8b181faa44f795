#include "providers/webcal/CachedWebCalAppointment.h"

#include "common/time/DateTimeExtensions.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/icalendar/TimeZoneRules.h"
#include "providers/webcal/FeedAppointments.h"

namespace Brevant {

CachedAppointmentFields CachedWebCalAppointment::MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const
{
    const auto& event = item.As<FeedEvent>();
    CachedAppointmentFields fields;
    fields.Subject = event.Summary;
    fields.Location = event.Location;
    fields.Description = event.Description;
    fields.StartDateTime = event.GetStartDateTime();
    fields.EndDateTime = event.GetEndDateTime(fields.StartDateTime);
    fields.IsAllDay = IsWholeDay(fields.StartDateTime) && IsWholeDay(fields.EndDateTime);
    if (event.IsSeries()) {
        const InternetCalendarRecurrenceHelper rule(event.GetRecurrenceLines(), event.TimeZones);
        fields.RecurrenceType = RecurrenceType::Series;
        fields.RecurrenceInfo.emplace(rule.GetRecurrencePattern(fields.StartDateTime, event.GetRuleZone()));
    }
    return fields;
}

std::vector<ModifiedAppointmentOccurence> CachedWebCalAppointment::GetModifiedOccurrences() const
{
    std::vector<ModifiedAppointmentOccurence> occurrences;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        if (const auto& event = item.As<FeedEvent>(); !event.IsCancelled())
            occurrences.push_back(
                {ProviderItem().As<FeedEvent>().OccurrenceStart(event), MapToAppointmentFieldValues(item)});
    }
    return occurrences;
}

std::vector<DateTime> CachedWebCalAppointment::GetDeletedOccurrences() const
{
    std::vector<DateTime> starts;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        if (const auto& event = item.As<FeedEvent>(); event.IsCancelled())
            starts.push_back(ProviderItem().As<FeedEvent>().OccurrenceStart(event));
    }
    return starts;
}

QString CachedWebCalAppointment::StartTimeZoneId() const
{
    return ProviderItem().As<FeedEvent>().GetRuleZone().value_or(QString());
}

const Zone* CachedWebCalAppointment::StartZone() const
{
    const QString zoneId = StartTimeZoneId();
    return zoneId.isEmpty() ? nullptr : ICal::FindZone(zoneId, ProviderItem().As<FeedEvent>().TimeZones);
}

} // namespace Brevant

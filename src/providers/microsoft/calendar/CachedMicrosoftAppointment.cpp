#include "providers/microsoft/calendar/CachedMicrosoftAppointment.h"

#include "common/time/DateTimeExtensions.h"
#include "providers/microsoft/calendar/EventMapping.h"

namespace Brevant::Microsoft {

void CachedMicrosoftAppointment::AddOccurrence(const Brevant::ProviderItem& instance)
{
    RemoveOccurrence(instance.ID());
    const QString& type = instance.As<Microsoft::Event>().Type;
    if (dialect_.Is(type, "Occurrence"))
        Occurences.push_back(instance);
    else if (dialect_.Is(type, "Exception"))
        ModifiedOrDeletedOccurences.push_back(instance);
}

void CachedMicrosoftAppointment::RemoveOccurrence(const QString& id)
{
    for (auto* instances : {&Occurences, &ModifiedOrDeletedOccurences})
        std::erase_if(*instances, [&](const Brevant::ProviderItem& instance) { return instance.ID() == id; });
}

void CachedMicrosoftAppointment::ClearOccurrences()
{
    Occurences.clear();
    ModifiedOrDeletedOccurences.clear();
}

std::optional<Event> CachedMicrosoftAppointment::GetEventInstance(DateTime originalStartDateTime) const
{
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        const auto& exception = item.As<Microsoft::Event>();
        if (exception.GetOriginalStartDateTime() == originalStartDateTime)
            return exception;
    }
    for (const Brevant::ProviderItem& item : Occurences) {
        const auto& occurrence = item.As<Microsoft::Event>();
        if (occurrence.GetStartDateTime(Event().IsAllDay) == originalStartDateTime)
            return occurrence;
    }
    return std::nullopt;
}

CachedAppointmentFields CachedMicrosoftAppointment::MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const
{
    return ToAppointmentFields(dialect_, item.As<Microsoft::Event>());
}

std::vector<AppointmentOccurence> CachedMicrosoftAppointment::ExpandAllOccurrences(DateTime rangeStartDate,
                                                                                   DateTime rangeEndDate) const
{
    if (Pending.HasValues())
        return CachedAppointment::ExpandAllOccurrences(rangeStartDate, rangeEndDate);

    std::vector<AppointmentOccurence> occurrences;
    const auto add = [&](DateTime start, DateTime end) {
        if (DateTimeRange::IsInRange(start, end, rangeStartDate, rangeEndDate))
            occurrences.emplace_back(start, end);
    };
    const CachedAppointmentFields& series = CurrentFieldValues();
    for (const Brevant::ProviderItem& item : Occurences) {
        const auto& occurrence = item.As<Microsoft::Event>();
        add(occurrence.GetStartDateTime(series.IsAllDay), occurrence.GetEndDateTime(series.IsAllDay));
    }
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        const DateTime start = item.As<Microsoft::Event>().GetOriginalStartDateTime();
        add(start, start + (series.EndDateTime - series.StartDateTime));
    }
    return occurrences;
}

std::vector<ModifiedAppointmentOccurence> CachedMicrosoftAppointment::GetModifiedOccurrences() const
{
    std::vector<ModifiedAppointmentOccurence> modified;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences)
        modified.push_back({item.As<Microsoft::Event>().GetOriginalStartDateTime(), MapToAppointmentFieldValues(item)});
    return modified;
}

} // namespace Brevant::Microsoft

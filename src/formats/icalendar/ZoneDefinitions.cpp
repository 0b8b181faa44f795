#include "formats/icalendar/ZoneDefinitions.h"

#include "formats/icalendar/TimeZoneRules.h"

#include <algorithm>
#include <limits>

namespace Brevant::ICal {
namespace {

template <class Visit>
void ForEachTime(const Event& event, Visit visit)
{
    visit(event.Start);
    visit(event.End);
    if (event.RecurrenceID)
        visit(*event.RecurrenceID);
    for (const CalendarDateTimes* dates : {&event.RDates, &event.ExDates})
        std::ranges::for_each(dates->TZDateTimes, visit);
}

/// The years of the events' times on the clock of that zone. A series goes on: ten years of it are counted.
std::pair<int, int> YearsIn(const std::vector<Event>& events, const QString& zone)
{
    constexpr int kSeriesYears = 10;
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const Event& event : events) {
        bool isNamed = false;
        ForEachTime(event, [&](const CalendarDateTime& time) {
            if (time.TimeZone != zone)
                return;
            isNamed = true;
            first = std::min(first, time.TZDateTime.Year());
            last = std::max(last, time.TZDateTime.Year());
        });
        if (isNamed && event.IsSeries())
            last = std::max(last, event.Start.TZDateTime.Year() + kSeriesYears);
    }
    return {first, last};
}

const TimeZone* CameWith(const std::vector<Event>& events, const QString& tzid)
{
    for (const Event& event : events) {
        const auto definition = std::ranges::find(event.TimeZones, std::optional(tzid), &TimeZone::TZID);
        if (definition != event.TimeZones.end())
            return &*definition;
    }
    return nullptr;
}

} // namespace

void DefineZones(Calendar& calendar, bool describeKnownZones)
{
    QStringList tzids;
    for (const Event& event : calendar.Events) {
        for (const QString& tzid : event.ZoneIds()) {
            if (!tzids.contains(tzid))
                tzids += tzid;
        }
    }
    for (const QString& tzid : tzids) {
        if (std::ranges::count(calendar.TimeZones, std::optional(tzid), &TimeZone::TZID) > 0)
            continue;
        if (const TimeZone* received = CameWith(calendar.Events, tzid)) {
            calendar.TimeZones.push_back(*received);
        } else if (describeKnownZones) {
            const auto [firstYear, lastYear] = YearsIn(calendar.Events, tzid);
            if (auto definition = DescribeZone(tzid, firstYear, lastYear))
                calendar.TimeZones.push_back(std::move(*definition));
        }
    }
}

} // namespace Brevant::ICal

#include "common/time/CalendarConfiguration.h"

#include "common/errors/Exception.h"

#include <atomic>

namespace Brevant::CalendarConfiguration {
namespace {

std::atomic<DayOfWeek> firstDay = DayOfWeek::Sunday;

} // namespace

DayOfWeek FirstDayOfWeek()
{
    return firstDay;
}

DayOfWeek LastDayOfWeek()
{
    return DayOfWeek((int(FirstDayOfWeek()) + 6) % 7);
}

void SetFirstDayOfWeek(DayOfWeek day)
{
    if (day != DayOfWeek::Sunday && day != DayOfWeek::Monday && day != DayOfWeek::Saturday)
        throw ArgumentException("A week cannot start on " + EnumName(day));
    firstDay = day;
}

} // namespace Brevant::CalendarConfiguration

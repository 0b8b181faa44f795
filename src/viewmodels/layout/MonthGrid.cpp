#include "viewmodels/layout/MonthGrid.h"

#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "viewmodels/layout/WeekCalendarItemLocationCalculator.h"

namespace Brevant {

MonthGrid::MonthGrid(DateTime dt)
    : FirstDayOfMonth(GetFirstDayOfMonth(dt).WithKind(DateTimeKind::Local)),
      FirstDayOfMonthFirstWeek(GetFirstDayOfWeek(FirstDayOfMonth)),
      WeekCount(((FirstDayOfMonth.AddMonths(1) - FirstDayOfMonthFirstWeek).Days() + kDaysPerWeek - 1) / kDaysPerWeek)
{
}

int MonthGrid::CellOf(DateTime date) const
{
    return FirstDayOfMonthFirstWeek <= date && date < End() ? (date - FirstDayOfMonthFirstWeek).Days() : -1;
}

QString MonthName(DateTime date)
{
    return GetMonthName(date.Month());
}

QString MonthTitle(DateTime date)
{
    return date.Year() == Clock::Today().Year() ? MonthName(date) : MonthName(date) + date.ToString(" yyyy");
}

QStringList WeekHeaderDescription(WeekdayPattern pattern)
{
    const DateTime first = GetFirstDayOfWeek(Clock::Today());
    QStringList names;
    for (int column = 0; column < kDaysPerWeek; ++column) {
        const DayOfWeek day = first.AddDays(column).DayOfWeek();
        const QString name = pattern == WeekdayPattern::Long ? GetDayName(day) : GetShortDayName(day);
        names += pattern == WeekdayPattern::OneLetter ? name.left(1) : name;
    }
    return names;
}

} // namespace Brevant

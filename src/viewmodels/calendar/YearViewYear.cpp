#include "viewmodels/calendar/YearViewYear.h"

#include "common/colors/Category.h"
#include "viewmodels/calendar/CalendarItemQuery.h"
#include "viewmodels/layout/WeekCalendarItemLocationCalculator.h"

namespace Brevant {
namespace {

Period YearOf(DateTime dt)
{
    const DateTime first(dt.Year(), 1, 1);
    return {first, first.AddYears(1)};
}

Period DaysCovered(const ICalendarItem& item, const Period& year)
{
    const DateTime start = std::max(item.StartDateTime, year.Start);
    const DateTime end = EndWithoutShortNight(start, std::min(item.EndDateTime, year.End));
    return {start.Date(), end == end.Date() ? end : end.Date().AddDays(1)};
}

/// One bar for each week of each month that the days touch.
void AddBars(YearViewYear::Items& months, const Period& days, const QColor& color)
{
    for (DateTime start = days.Start; start < days.End;) {
        const MonthGrid grid(start);
        const int week = grid.CellOf(start) / kDaysPerWeek;
        const DateTime end = std::min({days.End, grid.Day(week + 1), grid.FirstDayOfMonth.AddMonths(1)});
        months[start.Month() - 1].push_back(
            {{.StartDay = (start - grid.Day(week)).Days(), .NumberOfDays = (end - start).Days(), .Row = week}, color});
        start = end;
    }
}

} // namespace

YearViewYear::YearViewYear(DateTime dt) : YearViewYear(YearOf(dt)) {}

YearViewYear::Items YearViewYear::Build(std::span<const ICalendarItem> items, const Period& year)
{
    Items months;
    DateTime firstFreeDay = year.Start;
    for (const ICalendarItem& item : items) {
        Period days = DaysCovered(item, year);
        days.Start = std::max(days.Start, firstFreeDay);
        if (days.Start < days.End) {
            AddBars(months, days, Category::GetColor(item.CategoryID, item.RsvpStatus));
            firstFreeDay = days.End;
        }
    }
    return months;
}

std::span<const YearViewCalendarItem> YearViewYear::CalendarItems(int month)
{
    OnItemsRead();
    return months_.at(month);
}

void YearViewYear::SetItems(Items months)
{
    months_ = std::move(months);
    Q_EMIT calendarItemsChanged();
}

} // namespace Brevant

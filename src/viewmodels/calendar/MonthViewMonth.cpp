#include "viewmodels/calendar/MonthViewMonth.h"

#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeConfiguration.h"
#include "viewmodels/calendar/CalendarItemQuery.h"

namespace Brevant {
namespace {

MonthViewWeek BuildCalendarItemsForWeek(std::span<const ICalendarItem> items, const Period& week)
{
    MonthViewWeek built;
    for (const ICalendarItem& item : items) {
        if (!Overlaps(item, week))
            continue;
        WeekCalendarItem bar{ToViewCalendarItem(item)};
        bar.EndDateTime = EndWithoutShortNight(item.StartDateTime, item.EndDateTime);
        const bool startsHere = item.StartDateTime >= week.Start;
        if (!startsHere && bar.EndDateTime <= week.Start)
            continue;
        // A bar carried over from an earlier week shows no time on its face; its tool tip still tells when it began.
        const QString time = item.IsAllDay ? QString() : TimeConfiguration::ToTimeFormatH(item.StartDateTime);
        if (startsHere)
            bar.Time = time;
        ViewCalendarItem told = bar;
        told.Time = time;
        bar.ToolTip = ToolTipOf(told, item.Location);
        built.CalendarItems.push_back(std::move(bar));
    }
    built.TotalAppointments = WeekCalendarItemLocationCalculator::Calculate(built.CalendarItems, week.Start);
    return built;
}

} // namespace

MonthViewMonth::MonthViewMonth(DateTime dt) : MonthViewMonth(MonthGrid(dt)) {}

MonthViewMonth::MonthViewMonth(const MonthGrid& grid)
    : ManagedViewModel(grid.FirstDayOfMonth, {grid.FirstDayOfMonthFirstWeek, grid.End()}), grid_(grid)
{
}

MonthViewMonth::Items MonthViewMonth::Build(std::span<const ICalendarItem> items, const Period& weeks)
{
    Items built;
    for (DateTime start = weeks.Start; start < weeks.End; start = start.AddDays(kDaysPerWeek))
        built.push_back(BuildCalendarItemsForWeek(items, {start, start.AddDays(kDaysPerWeek)}));
    return built;
}

QStringList MonthViewMonth::WeekNumbers() const
{
    QStringList numbers;
    for (int week = 0; week < grid_.WeekCount; ++week)
        numbers += QString::number(GetWeekNumber(grid_.Day(week)));
    return numbers;
}

const MonthViewWeek& MonthViewMonth::Week(int row)
{
    static const MonthViewWeek kEmptyWeek;
    OnItemsRead();
    return size_t(row) < weeks_.size() ? weeks_[row] : kEmptyWeek;
}

void MonthViewMonth::SetItems(Items weeks)
{
    weeks_ = std::move(weeks);
    Q_EMIT calendarItemsChanged();
}

} // namespace Brevant

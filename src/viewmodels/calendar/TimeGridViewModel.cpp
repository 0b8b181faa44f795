#include "viewmodels/calendar/TimeGridViewModel.h"

#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "common/time/Culture.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeConfiguration.h"
#include "viewmodels/calendar/CalendarItemQuery.h"
#include "viewmodels/layout/DayCalendarItemLocationCalculator.h"
#include "viewmodels/layout/MonthGrid.h"
#include "viewmodels/layout/WeekCalendarItemLocationCalculator.h"

namespace Brevant {
namespace {

enum class Locations { Hidden, Shown };

ViewCalendarItem CutTo(const Period& period, const ICalendarItem& item, Locations locations)
{
    ViewCalendarItem cut = ToViewCalendarItem(item);
    cut.StartDateTime = std::max(item.StartDateTime, period.Start);
    cut.EndDateTime = std::min(item.EndDateTime, period.End);
    if (!item.IsAllDay)
        cut.Time = TimeConfiguration::ToTimeFormatH(item.StartDateTime);
    if (locations == Locations::Shown)
        cut.Location = item.Location;
    cut.ToolTip = ToolTipOf(cut, item.Location);
    return cut;
}

std::vector<DayCalendarItemBase> BuildCalendarItemsForDay(std::span<const ICalendarItem> items, const Period& day,
                                                          Locations locations)
{
    std::vector<DayCalendarItemBase> column;
    for (const ICalendarItem& item : items) {
        if (!item.IsAllDay && Overlaps(item, day))
            column.push_back({CutTo(day, item, locations)});
    }
    DayCalendarItemLocationCalculator::Calculate(column);
    return column;
}

QString NumberedWeekTitle(DateTime date)
{
    return Localizer::GetString("WeekNumberTitle") + ' ' + QString::number(GetWeekNumber(date));
}

} // namespace

TimeGridViewModel::TimeGridViewModel(DateTime firstDay, int dayCount)
    : ManagedViewModel(firstDay, {firstDay, firstDay.AddDays(dayCount)})
{
}

std::span<const DayCalendarItemBase> TimeGridViewModel::CalendarItems(int column)
{
    OnItemsRead();
    return size_t(column) < items_.Columns.size() ? items_.Columns[column] : std::span<const DayCalendarItemBase>();
}

std::span<const WeekCalendarItem> TimeGridViewModel::WholeDayCalendarItems()
{
    OnItemsRead();
    return items_.WholeDay;
}

void TimeGridViewModel::SetItems(Items items)
{
    items_ = std::move(items);
    Q_EMIT calendarItemsChanged();
}

DayViewDay::DayViewDay(DateTime dt) : TimeGridViewModel(dt.Date(), 1) {}

TimeGridViewModel::Items DayViewDay::Build(std::span<const ICalendarItem> items, const Period& day)
{
    Items built{.Columns = {BuildCalendarItemsForDay(items, day, Locations::Shown)}};
    for (const ICalendarItem& item : items) {
        if (item.IsAllDay)
            built.WholeDay.push_back(
                {CutTo(day, item, Locations::Shown), {.NumberOfDays = 1, .Row = int(built.WholeDay.size())}});
    }
    return built;
}

QString DayViewDay::DayName() const
{
    return GetCustomizedDayNameWithNumber(Date());
}

QString DayViewDay::DayTitleMonth() const
{
    return MonthName(Date());
}

QString DayViewDay::DayNameShort() const
{
    return GetCustomizedShortDayNameWithNumber(Date());
}

QString DayViewDay::DayTitleMonthShort() const
{
    return Culture::Format(Date(), "MMM");
}

QString DayViewDay::DayTitleYear() const
{
    return Date().ToString("yyyy");
}

bool DayViewDay::IsInCurrentYear() const
{
    return Date().Year() == Clock::Today().Year();
}

QString DayViewDay::WeekTitle() const
{
    return ShowWeekNumbers() ? NumberedWeekTitle(Date()) : Localizer::GetString("WeekNumberTitle");
}

WeekViewWeek::WeekViewWeek(DateTime dt) : TimeGridViewModel(GetFirstDayOfWeek(dt.Date()), kDaysPerWeek) {}

TimeGridViewModel::Items WeekViewWeek::Build(std::span<const ICalendarItem> items, const Period& week)
{
    Items built;
    for (DateTime day = week.Start; day < week.End; day = day.AddDays(1))
        built.Columns.push_back(BuildCalendarItemsForDay(items, {day, day.AddDays(1)}, Locations::Hidden));
    for (const ICalendarItem& item : items) {
        if (item.IsAllDay)
            built.WholeDay.push_back({CutTo(week, item, Locations::Hidden)});
    }
    WeekCalendarItemLocationCalculator::Calculate(built.WholeDay, week.Start);
    return built;
}

QString WeekViewWeek::HeaderMonth1() const
{
    return MonthName(Date());
}

QString WeekViewWeek::HeaderMonth1Short() const
{
    return Culture::Format(Date(), "MMM");
}

QString WeekViewWeek::HeaderYear1() const
{
    return SpansTwoMonths() && Date().Year() == LastDay().Year() ? QString() : Date().ToString("yyyy");
}

QString WeekViewWeek::MonthSeperator() const
{
    return SpansTwoMonths() ? QString("/") : QString();
}

QString WeekViewWeek::HeaderMonth2() const
{
    return SpansTwoMonths() ? MonthName(LastDay()) : QString();
}

QString WeekViewWeek::HeaderMonth2Short() const
{
    return SpansTwoMonths() ? Culture::Format(LastDay(), "MMM") : QString();
}

QString WeekViewWeek::HeaderYear2() const
{
    return SpansTwoMonths() ? LastDay().ToString("yyyy") : QString();
}

QString WeekViewWeek::WeekNumberLandscape() const
{
    return NumberedWeekTitle(Date());
}

} // namespace Brevant

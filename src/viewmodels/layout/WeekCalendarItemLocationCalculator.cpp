#include "viewmodels/layout/WeekCalendarItemLocationCalculator.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

#include <algorithm>
#include <vector>

namespace Brevant::WeekCalendarItemLocationCalculator {
namespace {

/// The id decides between equal periods, so that bars keep their rows from one fill to the next.
bool ComesFirst(const WeekCalendarItem& a, const WeekCalendarItem& b)
{
    if (a.StartDateTime != b.StartDateTime || a.EndDateTime != b.EndDateTime)
        return kByStartThenLongest(a, b);
    return a.UniqueModelID.ID.toRfc4122() < b.UniqueModelID.ID.toRfc4122();
}

void ReportNegativeLength(const WeekCalendarItem& item, DateTime weekStartDate, DateTime startDate, DateTime endDate)
{
    const auto text = [](DateTime date) { return date.WithKind(DateTimeKind::Local).ToIso(); };
    Exception error("numberOfDays < 0");
    error.AddData("uniqueModelID", item.UniqueModelID.ID.toString(QUuid::WithoutBraces));
    if (item.UniqueModelID.InstanceID)
        error.AddData("uniqueModelInstanceID", text(*item.UniqueModelID.InstanceID));
    error.AddData("numberOfDays", QString::number(item.NumberOfDays));
    error.AddData("weekStartDate", text(weekStartDate));
    error.AddData("weekEndDate", text(weekStartDate.AddDays(kDaysPerWeek)));
    error.AddData("inputCalendarItem.StartDateTime", text(item.StartDateTime));
    error.AddData("inputCalendarItem.EndDateTime", text(item.EndDateTime));
    error.AddData("calendarItemStartDate", text(startDate));
    error.AddData("calendarItemEndDate", text(endDate));
    GlobalExceptionHandler::LogExceptionToServerAndAnalytics(error, false, "Calculate");
}

void SetDays(WeekCalendarItem& item, DateTime weekStartDate)
{
    const DateTime startDate = std::max(item.StartDateTime.Date(), weekStartDate);
    const DateTime endDate =
        item.EndDateTime == item.EndDateTime.Date() ? item.EndDateTime : item.EndDateTime.AddDays(1);
    item.StartDay = (startDate - weekStartDate).Days();
    item.NumberOfDays = (endDate - startDate).Days();
    if (item.NumberOfDays < 0)
        ReportNegativeLength(item, weekStartDate, startDate, endDate);
    else if (item.NumberOfDays == 0)
        item.NumberOfDays = 1;
}

} // namespace

RowsInUse Calculate(std::span<WeekCalendarItem> calendarItems, DateTime weekStartDate)
{
    std::ranges::stable_sort(calendarItems, ComesFirst);

    RowsInUse totals{};
    std::vector<int> firstFreeDayOfRow;
    for (WeekCalendarItem& item : calendarItems) {
        SetDays(item, weekStartDate);
        auto row = std::ranges::find_if(firstFreeDayOfRow, [&](int free) { return free <= item.StartDay; });
        if (row == firstFreeDayOfRow.end())
            row = firstFreeDayOfRow.emplace(row);
        *row = item.StartDay + item.NumberOfDays;
        item.Row = int(row - firstFreeDayOfRow.begin());
        for (int day = item.StartDay; day < std::min(*row, kDaysPerWeek); ++day)
            totals[day] = std::max(totals[day], item.Row + 1);
    }
    return totals;
}

} // namespace Brevant::WeekCalendarItemLocationCalculator

#include "viewmodels/layout/DayCalendarItemLocationCalculator.h"

#include <algorithm>
#include <vector>

namespace Brevant::DayCalendarItemLocationCalculator {
namespace {

constexpr TimeSpan kMinimumDuration = TimeSpan::FromMinutes(30);

struct Entry
{
    DayCalendarItemBase* Item;
    /// The longest chain of items to the right in which each starts while the one before it runs.
    int ChildDepth = 0;
};

/// Items that do not overlap, earliest first.
using CalendarItemColumn = std::vector<Entry*>;

void FixMinimumDuration(DayCalendarItemBase& item)
{
    if (item.EndDateTime - item.StartDateTime < kMinimumDuration)
        item.EndDateTime = std::min(item.StartDateTime + kMinimumDuration, item.StartDateTime.Date().AddDays(1));
}

bool RunsAt(const DayCalendarItemBase& item, DateTime moment)
{
    return item.StartDateTime <= moment && moment < item.EndDateTime;
}

const DayCalendarItemBase* FindRunningAt(const CalendarItemColumn& column, DateTime moment)
{
    const auto found = std::ranges::find_if(column, [&](const Entry* entry) { return RunsAt(*entry->Item, moment); });
    return found == column.end() ? nullptr : (*found)->Item;
}

std::vector<CalendarItemColumn> FillMatrix(std::vector<Entry>& entries)
{
    std::vector<CalendarItemColumn> columns;
    for (Entry& entry : entries) {
        auto fitting = std::ranges::find_if(columns, [&](const CalendarItemColumn& column) {
            return column.back()->Item->EndDateTime <= entry.Item->StartDateTime;
        });
        if (fitting == columns.end())
            fitting = columns.emplace(fitting);
        fitting->push_back(&entry);
        entry.Item->ColumnNumber = int(fitting - columns.begin());
    }
    return columns;
}

void SetChildDepths(const std::vector<CalendarItemColumn>& columns)
{
    for (int column = int(columns.size()) - 2; column >= 0; --column) {
        for (Entry* parent : columns[column]) {
            for (const Entry* child : columns[column + 1]) {
                if (RunsAt(*parent->Item, child->Item->StartDateTime))
                    parent->ChildDepth = std::max(parent->ChildDepth, child->ChildDepth + 1);
            }
        }
    }
}

double GetLeftEdge(const std::vector<CalendarItemColumn>& columns, const DayCalendarItemBase& item)
{
    const auto* parent =
        item.ColumnNumber > 0 ? FindRunningAt(columns[item.ColumnNumber - 1], item.StartDateTime) : nullptr;
    return parent ? parent->RelativeLocationX + parent->RelativeWidth : 0;
}

/// The left edge of the nearest item to the right that started earlier, and so has its place already.
double GetNextKnownLocationRelative(const std::vector<CalendarItemColumn>& columns, const DayCalendarItemBase& item)
{
    for (const CalendarItemColumn& column : std::span(columns).subspan(item.ColumnNumber + 1)) {
        const auto* other = FindRunningAt(column, item.StartDateTime);
        if (other && other->StartDateTime < item.StartDateTime)
            return other->RelativeLocationX;
    }
    return 1;
}

} // namespace

void Calculate(std::span<DayCalendarItemBase> calendarItems)
{
    std::vector<Entry> entries;
    for (DayCalendarItemBase& item : calendarItems)
        entries.push_back({&item});
    std::ranges::stable_sort(entries,
                             [](const Entry& a, const Entry& b) { return kByStartThenLongest(*a.Item, *b.Item); });
    std::ranges::for_each(calendarItems, FixMinimumDuration);

    const auto columns = FillMatrix(entries);
    SetChildDepths(columns);
    for (const auto& [item, childDepth] : entries) {
        item->RelativeLocationX = GetLeftEdge(columns, *item);
        item->RelativeWidth =
            (GetNextKnownLocationRelative(columns, *item) - item->RelativeLocationX) / (childDepth + 1);
    }
}

} // namespace Brevant::DayCalendarItemLocationCalculator

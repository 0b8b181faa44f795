#pragma once

#include "viewmodels/layout/ViewCalendarItem.h"

#include <array>
#include <span>

namespace Brevant {

constexpr int kDaysPerWeek = 7;

/// For each day of a week, the number of its highest row in use plus one.
using RowsInUse = std::array<int, kDaysPerWeek>;

namespace WeekCalendarItemLocationCalculator {

/// Sorts the bars of the week that starts at that midnight and gives each its days and the first row that is free.
RowsInUse Calculate(std::span<WeekCalendarItem> calendarItems, DateTime weekStartDate);

} // namespace WeekCalendarItemLocationCalculator
} // namespace Brevant

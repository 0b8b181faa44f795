#pragma once

#include "viewmodels/layout/ViewCalendarItem.h"

#include <span>

namespace Brevant::DayCalendarItemLocationCalculator {

/// Places the timed items of one day side by side where they overlap, without reordering them.
/// An item shorter than half an hour is lengthened to that, as far as its day allows, so that its text fits.
void Calculate(std::span<DayCalendarItemBase> calendarItems);

} // namespace Brevant::DayCalendarItemLocationCalculator

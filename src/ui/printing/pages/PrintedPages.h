#pragma once

#include "viewmodels/calendar/ListViewModel.h"
#include "viewmodels/calendar/MonthViewMonth.h"
#include "viewmodels/calendar/TimeGridViewModel.h"
#include "viewmodels/calendar/YearViewYear.h"

#include <QSizeF>
#include <span>

namespace Brevant {

class Paper;

/// The printed copy of each view, drawn into an area at the origin. Paper knows no today.
void PaintPage(Paper& paper, QSizeF area, DayViewDay& day);
void PaintPage(Paper& paper, QSizeF area, WeekViewWeek& week);
void PaintPage(Paper& paper, QSizeF area, MonthViewMonth& month);
void PaintPage(Paper& paper, QSizeF area, YearViewYear& year);
void PaintPage(Paper& paper, QSizeF area, std::span<const ListViewDay> days);

/// The height of the 24 hours in the space that they have: every quarter of an hour gets the same whole pixels.
int Grid24Height(double available);

/// The heights of a month's or day's heading, and of an item, in the printed list.
inline constexpr double kHeaderContainerHeight = 30;
inline constexpr double kItemContainerHeight = 34;

} // namespace Brevant

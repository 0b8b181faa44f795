#pragma once

#include "common/time/DateTime.h"

/// The week as all views, pickers and new recurrence patterns see it. Safe on any thread.
namespace Brevant::CalendarConfiguration {

/// Sunday until it is set.
DayOfWeek FirstDayOfWeek();
DayOfWeek LastDayOfWeek();

/// Takes Sunday, Monday or Saturday and throws for any other day.
void SetFirstDayOfWeek(DayOfWeek day);

} // namespace Brevant::CalendarConfiguration

#pragma once

#include "common/time/DateTime.h"

namespace Brevant {

/// The window of dates that the paged views can show.
struct ApplicationDates
{
    static constexpr int YearsOfHistory = 5;
    static constexpr int YearsInFuture = 5;

    DateTime FirstDayOfApplication;
    DateTime LastDayOfApplication;
    DateTime FirstMonthOfApplication;
    DateTime LastMonthOfApplication;
    int TotalDayCount = 0;
    int TotalWeekCount = 0;
    int TotalMonthCount = 0;
    int TotalYearCount = 0;
    int FirstYearOfApplication = 0;

    /// Worked out on first use, and on the first after a `Reset`. Safe on any thread.
    static ApplicationDates Current();

    /// Moves the window; called when a new day begins and when the first day of the week changes.
    static void Reset();
};

} // namespace Brevant

#include "common/time/ApplicationDates.h"

#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"

#include <mutex>

namespace Brevant {
namespace {

std::mutex windowMutex;
std::optional<ApplicationDates> currentWindow;

ApplicationDates WindowAround(DateTime now)
{
    ApplicationDates dates;
    dates.FirstMonthOfApplication = GetFirstDayOfMonth(now.AddYears(-ApplicationDates::YearsOfHistory));
    dates.FirstDayOfApplication = GetFirstDayOfWeek(dates.FirstMonthOfApplication);
    const DateTime end = dates.FirstDayOfApplication.AddYears(ApplicationDates::YearsOfHistory)
                             .AddYears(ApplicationDates::YearsInFuture);
    dates.LastMonthOfApplication = GetFirstDayOfMonth(end);
    dates.LastDayOfApplication = GetLastDayOfWeek(end.AddMonths(1).AddDays(-1));

    const int years = dates.LastMonthOfApplication.Year() - dates.FirstMonthOfApplication.Year();
    dates.TotalDayCount = int((dates.LastDayOfApplication - dates.FirstDayOfApplication).TotalDays());
    dates.TotalWeekCount = (dates.TotalDayCount + 1) / 7;
    dates.TotalMonthCount = 12 * years - dates.FirstMonthOfApplication.Month() + dates.LastMonthOfApplication.Month();
    dates.TotalYearCount = years + 1;
    dates.FirstYearOfApplication = now.Year() - 1;
    return dates;
}

} // namespace

ApplicationDates ApplicationDates::Current()
{
    const std::scoped_lock lock(windowMutex);
    if (!currentWindow)
        currentWindow = WindowAround(Clock::Now());
    return *currentWindow;
}

void ApplicationDates::Reset()
{
    const std::scoped_lock lock(windowMutex);
    currentWindow.reset();
}

} // namespace Brevant

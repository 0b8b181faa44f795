#pragma once

#include "common/time/DateTime.h"
#include "common/time/TimeConfiguration.h"

#include <vector>

namespace Brevant {

/// The choices of the view settings. The kept lists are made on first use. GUI thread only.
class ViewOptionsSettings
{
public:
    struct WeekStartDay
    {
        Brevant::DayOfWeek DayOfWeek;
        /// In the culture's language.
        QString DayName;
    };

    struct DayStartHour
    {
        int Value;
        /// "07:00"
        QString Name;
    };

    struct TimeFormat
    {
        TimeDisplayFormat Value;
        QString Name;
    };

    static ViewOptionsSettings& Instance();

    /// Saturday, Sunday, Monday; kept.
    const std::vector<WeekStartDay>& WeekStartDays();
    /// The entry of the first day of the week that the views use now.
    const WeekStartDay& SelectedWeekStartDay();
    /// Makes the views use that first day of the week at once; storing it is the caller's.
    void SetSelectedWeekStartDay(const WeekStartDay& day);
    /// The hours 0 to 12.
    static std::vector<DayStartHour> DayStartHours();
    /// 24 hours, then 12; kept.
    const std::vector<TimeFormat>& TimeFormats();

private:
    std::vector<WeekStartDay> weekStartDays_;
    std::vector<TimeFormat> timeFormats_;
};

} // namespace Brevant

#include "viewmodels/settings/ViewOptionsSettings.h"

#include "common/errors/Exception.h"
#include "common/text/Localizer.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Culture.h"

namespace Brevant {

ViewOptionsSettings& ViewOptionsSettings::Instance()
{
    static ViewOptionsSettings instance;
    return instance;
}

const std::vector<ViewOptionsSettings::WeekStartDay>& ViewOptionsSettings::WeekStartDays()
{
    if (weekStartDays_.empty()) {
        // QLocale counts from Monday 1 to Sunday 7.
        const QLocale culture = Culture::Current();
        weekStartDays_ = {{DayOfWeek::Saturday, culture.dayName(6)},
                          {DayOfWeek::Sunday, culture.dayName(7)},
                          {DayOfWeek::Monday, culture.dayName(1)}};
    }
    return weekStartDays_;
}

const ViewOptionsSettings::WeekStartDay& ViewOptionsSettings::SelectedWeekStartDay()
{
    const DayOfWeek first = CalendarConfiguration::FirstDayOfWeek();
    for (const WeekStartDay& day : WeekStartDays()) {
        if (day.DayOfWeek == first)
            return day;
    }
    throw InvalidOperationException("The week cannot start on " + EnumName(first));
}

void ViewOptionsSettings::SetSelectedWeekStartDay(const WeekStartDay& day)
{
    CalendarConfiguration::SetFirstDayOfWeek(day.DayOfWeek);
}

std::vector<ViewOptionsSettings::DayStartHour> ViewOptionsSettings::DayStartHours()
{
    std::vector<DayStartHour> hours;
    for (int hour = 0; hour <= 12; ++hour)
        hours.push_back({hour, QString("%1:00").arg(hour, 2, 10, QChar('0'))});
    return hours;
}

const std::vector<ViewOptionsSettings::TimeFormat>& ViewOptionsSettings::TimeFormats()
{
    if (timeFormats_.empty())
        timeFormats_ = {{TimeDisplayFormat::Hours24, Localizer::GetString("TimeFormat24")},
                        {TimeDisplayFormat::Hours12AmPm, Localizer::GetString("TimeFormatAmPm")}};
    return timeFormats_;
}

} // namespace Brevant

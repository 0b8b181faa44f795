#include "viewmodels/settings/AppointmentOptionsSettings.h"

#include <algorithm>

namespace Brevant {

const AppointmentOptionsSettings::DefaultCalendar AppointmentOptionsSettings::EmptyCalendar{};

AppointmentOptionsSettings& AppointmentOptionsSettings::Instance()
{
    static AppointmentOptionsSettings instance;
    return instance;
}

const std::vector<AppointmentViewReminder>& AppointmentOptionsSettings::DefaultAppointmentLengths()
{
    if (defaultAppointmentLengths_.empty()) {
        for (const int minutes : {5, 10, 15, 20, 25, 30, 45, 60, 75, 90, 120, 240, 360, 480})
            defaultAppointmentLengths_.push_back({minutes});
    }
    return defaultAppointmentLengths_;
}

void AppointmentOptionsSettings::SetDefaultCalendars(std::vector<DefaultCalendar> calendars)
{
    calendars.insert(calendars.begin(), EmptyCalendar);
    defaultCalendars_ = std::move(calendars);
}

int AppointmentOptionsSettings::IndexOfDefaultCalendar(const std::optional<QString>& stored) const
{
    if (!stored || stored->isEmpty())
        return 0;
    const QUuid id = QUuid::fromString(*stored);
    auto found = std::ranges::find_if(defaultCalendars_,
                                      [&](const auto& calendar) { return !id.isNull() && calendar.CalendarID == id; });
    // Stored before calendars were known by their own id.
    if (found == defaultCalendars_.end())
        found = std::ranges::find(defaultCalendars_, *stored, &DefaultCalendar::ProviderCalendarID);
    return found == defaultCalendars_.end() ? -1 : int(found - defaultCalendars_.begin());
}

std::optional<QString> AppointmentOptionsSettings::StoredDefaultCalendar(const DefaultCalendar& calendar)
{
    if (calendar.CalendarID.isNull())
        return std::nullopt;
    return calendar.CalendarID.toString(QUuid::WithoutBraces);
}

} // namespace Brevant

#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace Brevant {

/// One entry of a list of durations: a reminder, an appointment's length, an interval.
struct AppointmentViewReminder
{
    /// None stands for no reminder, and sorts first.
    std::optional<int> Minutes;
    /// Shown for 0 minutes, unless it is empty.
    QString FormattedValue0Minutes = {};

    /// From none up to two weeks.
    static std::vector<AppointmentViewReminder> GetAppointmentReminderOptions();

    /// "None", or as in "1 Week, 1 Hour And 1 Minute".
    QString FormattedValue() const;

    bool operator<(const AppointmentViewReminder& other) const { return Minutes < other.Minutes; }
};

} // namespace Brevant

#pragma once

#include "common/colors/RsvpType.h"
#include "common/time/DateTime.h"
#include "model/items/UniqueModelID.h"

#include <QString>
#include <optional>

namespace Brevant {

enum class CalendarItemType { Appointment = 1, Birthday = 2, Task = 3 };

/// What appointments, birthdays and tasks have in common. Times are on the device's clock.
struct ICalendarItemFields
{
    QString Subject;
    QString Location;
    DateTime StartDateTime;
    /// Exclusive: a one-day all-day item ends at the next midnight.
    DateTime EndDateTime;
    bool IsAllDay = false;
    std::optional<int> ReminderMinutesBeforeStart;
    RsvpType RsvpStatus = RsvpType::None;

    bool operator==(const ICalendarItemFields&) const = default;
};

/// One entry of a calendar view: an appointment, an occurrence, a birthday or a task.
struct ICalendarItem : ICalendarItemFields
{
    Brevant::CalendarItemType CalendarItemType = Brevant::CalendarItemType::Appointment;
    Brevant::UniqueModelID UniqueModelID;
    int CategoryID = 0;

    bool operator==(const ICalendarItem&) const = default;
};

} // namespace Brevant

#pragma once

#include "model/items/CalendarItem.h"

namespace Brevant {

/// A coming item, for the tile or a reminder.
struct UpcomingAppointment
{
    Brevant::UniqueModelID UniqueModelID;
    DateTime StartDateTime;
    DateTime EndDateTime;
    QString Subject;
    QString Location;
    bool IsAllDay = false;
    bool IsBirthday = false;
    std::optional<DateTime> ReminderTime;
};

} // namespace Brevant

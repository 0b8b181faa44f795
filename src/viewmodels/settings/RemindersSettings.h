#pragma once

#include "viewmodels/AppointmentViewReminder.h"

namespace Brevant {

/// The choices of the default reminders. The lists are made on first use and kept. GUI thread only.
class RemindersSettings
{
public:
    static RemindersSettings& Instance();

    const std::vector<AppointmentViewReminder>& DefaultReminderTimes();
    const std::vector<AppointmentViewReminder>& DefaultReminderWholeDays();
    /// None, at midnight, and some hours into the day.
    const std::vector<AppointmentViewReminder>& BirthdayReminders();

private:
    std::vector<AppointmentViewReminder> defaultReminderTimes_;
    std::vector<AppointmentViewReminder> defaultReminderWholeDays_;
    std::vector<AppointmentViewReminder> birthdayReminders_;
};

} // namespace Brevant

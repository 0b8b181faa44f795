#include "viewmodels/settings/RemindersSettings.h"

namespace Brevant {

RemindersSettings& RemindersSettings::Instance()
{
    static RemindersSettings instance;
    return instance;
}

const std::vector<AppointmentViewReminder>& RemindersSettings::DefaultReminderTimes()
{
    if (defaultReminderTimes_.empty())
        defaultReminderTimes_ = AppointmentViewReminder::GetAppointmentReminderOptions();
    return defaultReminderTimes_;
}

const std::vector<AppointmentViewReminder>& RemindersSettings::DefaultReminderWholeDays()
{
    if (defaultReminderWholeDays_.empty())
        defaultReminderWholeDays_ = AppointmentViewReminder::GetAppointmentReminderOptions();
    return defaultReminderWholeDays_;
}

const std::vector<AppointmentViewReminder>& RemindersSettings::BirthdayReminders()
{
    if (birthdayReminders_.empty())
        birthdayReminders_ = {{std::nullopt}, {0}, {360}, {540}, {720}, {900}, {1800}};
    return birthdayReminders_;
}

} // namespace Brevant

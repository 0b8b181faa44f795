#pragma once

#include "control/scheduling/UpcomingAppointment.h"

#include <vector>

namespace Brevant::ToastNotificationScheduler {

/// Replaces the coming reminders by those of these items whose time lies ahead.
void CreateSchedule(const std::vector<UpcomingAppointment>& notificationAppointments);

QString CreateXmlForReminder(const UpcomingAppointment& appointment);

/// When the item takes place, as seen from the moment of its reminder: "22:00 - Tomorrow 1:00".
QString FormatDateTimeLine(const UpcomingAppointment& appointment);

} // namespace Brevant::ToastNotificationScheduler

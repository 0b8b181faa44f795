#pragma once

#include "control/appointments/AppointmentDrafts.h"
#include "formats/feed/VEvent.h"

namespace Brevant {

/// The event of an opened file as a new appointment without calendar. Its recurrence, reminders and attendees are not
/// taken over. Throws when its times cannot be read.
NewAppointment GetNewAppointment(const ICal::VEvent& event);

/// One appointment as an iCalendar document, for sharing.
QByteArray GetIcsData(const QString& uid, const IAppointmentFields& fields);

} // namespace Brevant

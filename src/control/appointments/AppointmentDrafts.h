#pragma once

#include "model/items/Appointment.h"

namespace Brevant {

/// An appointment that has not been stored: its id is null.
using NewAppointment = IAppointment;

/// An empty appointment of the default length, or of one whole day. It has no calendar yet.
NewAppointment GetNewAppointment(bool isWholeDay, DateTime start);

/// The appointment at another time. It keeps its length unless it changes between timed and whole-day, which makes
/// it one hour or one day long.
IAppointment MovedAppointment(IAppointment appointment, bool isWholeDay, DateTime start);

/// A copy at another time, as dropping makes it. Answers, the web address and the tie to a series are left behind.
NewAppointment CopyAppointment(const IAppointment& appointment, bool isWholeDay, DateTime start);
/// The same at the same time, as the editor makes it: everything of it may be edited.
NewAppointment CopyAppointment(const IAppointment& appointment);

} // namespace Brevant

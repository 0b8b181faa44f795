#pragma once

#include "accounts/calendar/CachedAppointment.h"

namespace Brevant {

/// An edit made again on another copy than the one it was made on: the edited values where they differ from
/// `madeOn`, and `onto`'s elsewhere, so that what else has changed in `onto` stays. Start, end and all-day go
/// together, as do the kind and rule of a repetition; invitees count one by one.
CachedAppointmentFields MergeEdit(const CachedAppointmentFields& madeOn, const CachedAppointmentFields& edited,
                                  const CachedAppointmentFields& onto);

} // namespace Brevant

#pragma once

#include "model/items/Appointment.h"
#include "providers/microsoft/Dialect.h"
#include "providers/microsoft/records/Event.h"

namespace Brevant::Microsoft {

/// Throws for an event without times and for a series without a rule that can be expressed.
IAppointmentFields ToAppointmentFields(const Dialect& dialect, const Event& event);

Event CreateNewProviderItem(const Dialect& dialect, const IAppointmentFields& fields);

/// `shown` is the event whose values the user edited. Its description and attendees hold more than Quillon shows, so
/// they are sent only when they were changed.
PatchEvent CreatePatchEvent(const Dialect& dialect, const QString& id, const IAppointmentFields& fields,
                            const Event& shown);

} // namespace Brevant::Microsoft

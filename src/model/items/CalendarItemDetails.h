#pragma once

#include "model/items/Appointment.h"
#include "model/items/Birthday.h"

#include <variant>

namespace Brevant {

/// All that is known of one item. A task, or an item whose account is not loaded, has only its index entry.
using CalendarItemDetails = std::variant<IAppointment, Birthday, ICalendarItem>;

} // namespace Brevant

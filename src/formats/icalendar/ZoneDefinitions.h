#pragma once

#include "formats/icalendar/Calendar.h"

namespace Brevant::ICal {

/// Gives the calendar a VTIMEZONE for each TZID that its events name and that it has none for, as RFC 5545 asks: the
/// definition that came with an event, else, with `describeKnownZones`, the system's own for the years of the times
/// given in that zone. A definition that came with an event whose times no longer name it is left out.
void DefineZones(Calendar& calendar, bool describeKnownZones);

} // namespace Brevant::ICal

#pragma once

#include "model/recurrence/RecurrencePattern.h"
#include "providers/microsoft/Dialect.h"
#include "providers/microsoft/records/Event.h"

/// Both directions throw for a rule that the other side cannot express. `startDateTime` is the series' local start.
namespace Brevant::Microsoft::MicrosoftRecurrenceHelper {

RecurrencePatternBase GetRecurrencePattern(const Dialect& dialect, DateTime startDateTime,
                                           const MSPatternedRecurrence& recurrence);
MSPatternedRecurrence GetMicrosoftPattern(const Dialect& dialect, DateTime startDateTime,
                                          const RecurrencePatternBase& pattern);

} // namespace Brevant::Microsoft::MicrosoftRecurrenceHelper

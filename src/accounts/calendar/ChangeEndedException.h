#pragma once

#include "accounts/ProviderItem.h"
#include "common/errors/Exception.h"

#include <vector>

namespace Brevant {

/// Thrown by a send hook when the service keeps its own version of an appointment instead of the user's change. The
/// change then ends: what the service holds replaces it, and the user is told once which appointment it was.
struct ChangeEndedException : Exception
{
    enum class Cause {
        /// The service refused the change, as it does once the user may no longer write in the calendar.
        Refused,
        /// Someone else deleted what the user changed.
        DeletedMeanwhile,
        /// Someone else changed what the user deleted.
        ChangedMeanwhile,
    };

    explicit ChangeEndedException(Cause cause, std::exception_ptr inner = nullptr);

    Cause Reason;
    /// The service's record; none when it no longer has the appointment.
    ProviderItem Master;
    /// The service's records of single occurrences, which go with `Master`.
    std::vector<ProviderItem> Occurrences;
    /// The calendar's record, read again because the refusal may come from rights that have changed; none when it was
    /// not read.
    ProviderItem Calendar;
};

} // namespace Brevant

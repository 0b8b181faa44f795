#pragma once

#include "common/time/DateTime.h"

// Change markers are used in UTC, but columns keep no kind and hold local time. Both functions take a time without a
// kind as local.
namespace Brevant::OptionalTime {

inline std::optional<DateTime> ToUtc(std::optional<DateTime> time)
{
    return time ? std::optional(time->ToUniversalTime()) : std::nullopt;
}

inline std::optional<DateTime> ToLocal(std::optional<DateTime> time)
{
    return time && time->Kind() == DateTimeKind::Utc ? std::optional(time->ToLocalTime()) : time;
}

} // namespace Brevant::OptionalTime

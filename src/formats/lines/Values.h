#pragma once

#include "common/time/DateTime.h"

#include <QString>
#include <optional>

/// The text forms of property values (RFC 5545, 3.3). They are the same under every regional setting.
namespace Brevant::Values {

std::optional<int> ToInt(QStringView text);

/// "yyyyMMdd" or "yyyyMMddTHHmmss", of unspecified kind; with "Z" or an offset after it, that instant in UTC.
std::optional<DateTime> ToBasicDateTime(QStringView text);
/// For time stamps, which producers write carelessly: the basic form in any case or without its "T", and ISO 8601.
std::optional<DateTime> ToDateTime(QStringView text);
/// "yyyyMMddTHHmmss", with a "Z" for a UTC value.
QString FormatDate(DateTime value);

/// "+0530", "-05:00", "+01" or "-000115", in range. Seconds are dropped. Nothing for any other text.
std::optional<TimeSpan> ToOffset(QStringView text);
QString FormatOffset(TimeSpan offset);

/// The length of an event, so a sign is ignored. Throws `ParseException`.
TimeSpan GetDuration(QStringView text);
/// The offset of an alarm, read leniently: whatever does not fit is skipped.
TimeSpan GetSignedDuration(QStringView text);
/// In days, hours, minutes and seconds, never in weeks.
QString FormatDuration(TimeSpan duration);

} // namespace Brevant::Values

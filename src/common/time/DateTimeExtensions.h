#pragma once

#include "common/time/DateTime.h"

#include <QString>
#include <cstdint>

namespace Brevant {

/// "Z" for a UTC value, the device's offset for any other; a fraction only when there is one.
QString ToRfc3339String(DateTime value);
/// The same instant in UTC, so the text always ends in "Z".
QString ToUtcString(DateTime value);
/// The instant as local time; a text without offset is local already. Throws for malformed text.
DateTime FromRfc3339String(const QString& text);
DateTime FromRfc3339StringAsUtc(const QString& text);
std::int64_t ToUnixTimestamp(DateTime value);

/// Converts to local time, taking an unspecified value as UTC.
DateTime ToLocalTimeZone(DateTime value);
/// These three relabel without converting, and drop the fraction of the second.
DateTime SetKind(DateTime value, DateTimeKind kind);
DateTime AsLocalTime(DateTime value);
DateTime AsUnspecifiedTime(DateTime value);

/// Whether the value is at midnight.
bool IsWholeDay(DateTime value);
/// Midnight on the first of the month, of unspecified kind.
DateTime GetFirstDayOfMonth(DateTime value);
/// The latest `firstDay` on or before the value; time of day and kind are kept.
DateTime GetFirstDayOfWeek(DateTime value, DayOfWeek firstDay);
/// The two ends of the value's week as the user has configured it; time of day and kind are kept.
DateTime GetFirstDayOfWeek(DateTime value);
DateTime GetLastDayOfWeek(DateTime value);

/// Week 1 is the first with four days in the year; with Monday first that is the ISO 8601 week.
int GetWeekNumber(DateTime value, DayOfWeek firstDay);
int GetWeekNumber(DateTime value);

QString GetDayName(DayOfWeek day);
QString GetShortDayName(DayOfWeek day);
QString GetMonthName(int month);
/// "Tuesday 14"
QString GetCustomizedDayNameWithNumber(DateTime day);
/// "Tue 14"
QString GetCustomizedShortDayNameWithNumber(DateTime day);
/// "3/14/2023"
QString ToApplicationShortDate(DateTime value);
/// "Tuesday 3/14/2023"
QString ToApplicationShortDateWithDay(DateTime value);
/// "Tuesday, March 14, 2023"
QString ToApplicationLongDateWithDay(DateTime value);
/// "3/14"
QString ToApplicationDayAndMonth(DateTime value);
/// "Tuesday, March 14, 2023 9:30 AM"
QString ToLongDateShortTime(DateTime value);
/// "Yesterday", "Last Monday" or "Friday" within a week of today; otherwise the date.
QString ToHumanReadableDate(DateTime value);

namespace DateTimeRange {

/// Whether an item overlaps a range. Ends are exclusive; an item without length counts as one millisecond.
bool IsInRange(DateTime elementStart, DateTime elementEnd, DateTime rangeStart, DateTime rangeEnd);

} // namespace DateTimeRange
} // namespace Brevant

#include "common/time/DateTimeExtensions.h"

#include "common/errors/Exception.h"
#include "common/text/Localizer.h"
#include "common/text/StringExtensions.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Clock.h"
#include "common/time/Culture.h"

namespace Brevant {
namespace {

/// The days from one day of the week forward to another: 0 to 6.
int DaysBetween(DayOfWeek from, DayOfWeek to)
{
    return (int(to) - int(from) + 7) % 7;
}

QString DayName(DayOfWeek day, QLocale::FormatType length)
{
    return Culture::Current().standaloneDayName(DaysBetween(DayOfWeek::Monday, day) + 1, length);
}

DateTime ParseRfc3339(const QString& text)
{
    if (const auto value = DateTime::TryParseIso(text))
        return value->Kind() == DateTimeKind::Unspecified ? value->WithKind(DateTimeKind::Local) : *value;
    throw FormatException("Not a date and time: " + text);
}

} // namespace

QString ToRfc3339String(DateTime value)
{
    return (value.Kind() == DateTimeKind::Unspecified ? value.WithKind(DateTimeKind::Local) : value).ToIso();
}

QString ToUtcString(DateTime value)
{
    return value.ToUniversalTime().ToIso();
}

DateTime FromRfc3339String(const QString& text)
{
    return ParseRfc3339(text).ToLocalTime();
}

DateTime FromRfc3339StringAsUtc(const QString& text)
{
    return ParseRfc3339(text).ToUniversalTime();
}

std::int64_t ToUnixTimestamp(DateTime value)
{
    return (value.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

DateTime ToLocalTimeZone(DateTime value)
{
    return value.ToLocalTime();
}

DateTime SetKind(DateTime value, DateTimeKind kind)
{
    return value.AddTicks(-(value.Ticks() % TimeSpan::kTicksPerSecond)).WithKind(kind);
}

DateTime AsLocalTime(DateTime value)
{
    return SetKind(value, DateTimeKind::Local);
}

DateTime AsUnspecifiedTime(DateTime value)
{
    return SetKind(value, DateTimeKind::Unspecified);
}

bool IsWholeDay(DateTime value)
{
    return value == value.Date();
}

DateTime GetFirstDayOfMonth(DateTime value)
{
    return {value.Year(), value.Month(), 1};
}

DateTime GetFirstDayOfWeek(DateTime value, DayOfWeek firstDay)
{
    return value.AddDays(-DaysBetween(firstDay, value.DayOfWeek()));
}

DateTime GetFirstDayOfWeek(DateTime value)
{
    return GetFirstDayOfWeek(value, CalendarConfiguration::FirstDayOfWeek());
}

DateTime GetLastDayOfWeek(DateTime value)
{
    return value.AddDays(DaysBetween(value.DayOfWeek(), CalendarConfiguration::LastDayOfWeek()));
}

int GetWeekNumber(DateTime value, DayOfWeek firstDay)
{
    // A week belongs to the year of its fourth day.
    return (GetFirstDayOfWeek(value, firstDay).AddDays(3).DayOfYear() - 1) / 7 + 1;
}

int GetWeekNumber(DateTime value)
{
    return GetWeekNumber(value, CalendarConfiguration::FirstDayOfWeek());
}

QString GetDayName(DayOfWeek day)
{
    return DayName(day, QLocale::LongFormat);
}

QString GetShortDayName(DayOfWeek day)
{
    return DayName(day, QLocale::ShortFormat);
}

QString GetMonthName(int month)
{
    return Culture::Current().standaloneMonthName(month);
}

QString GetCustomizedDayNameWithNumber(DateTime day)
{
    return GetDayName(day.DayOfWeek()) + ' ' + QString::number(day.Day());
}

QString GetCustomizedShortDayNameWithNumber(DateTime day)
{
    return GetShortDayName(day.DayOfWeek()) + ' ' + QString::number(day.Day());
}

QString ToApplicationShortDate(DateTime value)
{
    return Culture::Format(value, "d");
}

QString ToApplicationShortDateWithDay(DateTime value)
{
    return GetDayName(value.DayOfWeek()) + ' ' + ToApplicationShortDate(value);
}

QString ToApplicationLongDateWithDay(DateTime value)
{
    return CapitalizeFirstLetter(Culture::Format(value, "D"));
}

QString ToApplicationDayAndMonth(DateTime value)
{
    const QChar separator = Culture::ShortDatePattern().contains('/') ? '/' : '-';
    return value.ToString(QString(Localizer::IsDayBeforeMonthInFormat() ? "d%1M" : "M%1d").arg(separator));
}

QString ToLongDateShortTime(DateTime value)
{
    return Culture::Format(value, "f");
}

QString ToHumanReadableDate(DateTime value)
{
    const DateTime today = Clock::Today();
    const int days = int((value.Date() - today).TotalDays());
    if (std::abs(days) >= 7)
        return Culture::Format(value, value.Year() == today.Year() ? "m" : "d");
    switch (days) {
    case -1: return Localizer::GetString("Yesterday");
    case 0: return Localizer::GetString("Today");
    case 1: return Localizer::GetString("Tomorrow");
    }
    return days < 0 ? Localizer::GetString("Last" + EnumName(value.DayOfWeek())) : GetDayName(value.DayOfWeek());
}

bool DateTimeRange::IsInRange(DateTime elementStart, DateTime elementEnd, DateTime rangeStart, DateTime rangeEnd)
{
    if (elementStart == elementEnd)
        elementEnd = elementEnd.AddMilliseconds(1);
    return elementStart < rangeEnd && elementEnd > rangeStart;
}

} // namespace Brevant

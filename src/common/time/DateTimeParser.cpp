/*
 * Thin layer over DateTime's constructor and exact parser: ParseExact builds on TryParseExact, and
 * both throwing functions raise ParseDateTimeException, so one catch covers bad dates and bad
 * text.
 */
#include "common/time/DateTimeParser.h"

namespace Brevant::DateTimeParser {

DateTime Create(int year, int month, int day)
{
    try {
        return {year, month, day};
    } catch (const ArgumentException&) {
        // Must stay inside the handler, where std::current_exception() still yields the
        // ArgumentException that is passed on as the cause.
        throw ParseDateTimeException(
            QString("Failed to create DateTime from year %1, month %2, day %3").arg(year).arg(month).arg(day),
            std::current_exception());
    }
}

std::optional<DateTime> TryParseExact(const QString& text, const QStringList& formats)
{
    for (const QString& format : formats) {
        if (const auto value = DateTime::TryParseExact(text, format))
            return value;
    }
    return std::nullopt;
}

DateTime ParseExact(const QString& text, const QStringList& formats)
{
    if (const auto value = TryParseExact(text, formats))
        return *value;
    throw ParseDateTimeException("Failed to create DateTime from string " + text);
}

} // namespace Brevant::DateTimeParser

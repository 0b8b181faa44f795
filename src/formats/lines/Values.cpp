#include "formats/lines/Values.h"

#include "formats/lines/ParseException.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace Brevant::Values {
namespace {

constexpr qsizetype kDateLength = 8;
constexpr qsizetype kDateTimeLength = 15;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype CountLeadingDigits(QStringView text)
{
    return std::ranges::find_if_not(text, IsDigit) - text.begin();
}

/// What one of a duration's units is worth; nothing for a letter that is no unit.
std::optional<int> SecondsOf(QChar unit)
{
    switch (unit.toUpper().unicode()) {
    case u'W': return 7 * 86'400;
    case u'D': return 86'400;
    case u'H': return 3600;
    case u'M': return 60;
    case u'S': return 1;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<int> ToInt(QStringView text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<DateTime> ToBasicDateTime(QStringView text)
{
    const bool hasTime = text.size() >= kDateTimeLength && text[kDateLength] == u'T';
    const qsizetype length = hasTime ? kDateTimeLength : kDateLength;
    const auto value = DateTime::TryParseExact(text.left(length), hasTime ? u"yyyyMMddTHHmmss" : u"yyyyMMdd");
    if (!value || text.size() < length)
        return std::nullopt;

    const QStringView zone = text.sliced(length);
    if (zone.isEmpty())
        return value;
    if (zone == u'Z')
        return value->WithKind(DateTimeKind::Utc);
    const auto offset = zone.front() == u'+' || zone.front() == u'-' ? ToOffset(zone) : std::nullopt;
    return offset ? std::optional((*value - *offset).WithKind(DateTimeKind::Utc)) : std::nullopt;
}

std::optional<DateTime> ToDateTime(QStringView text)
{
    QString form = text.trimmed().toString().toUpper();
    if (CountLeadingDigits(form) == kDateTimeLength - 1)
        form.insert(kDateLength, u'T');
    const auto basic = ToBasicDateTime(form);
    return basic ? basic : DateTime::TryParseIso(form);
}

QString FormatDate(DateTime value)
{
    return value.ToString(value.Kind() == DateTimeKind::Utc ? "yyyyMMddTHHmmss'Z'" : "yyyyMMddTHHmmss");
}

std::optional<TimeSpan> ToOffset(QStringView text)
{
    // A digit more or less, or a field beyond its range, would be taken for another offset than the one meant.
    static const QRegularExpression form(R"(^([+-]?)([01]\d|2[0-3])(?::?([0-5]\d)(?::?[0-5]\d)?)?$)");
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int minutes = match.captured(2).toInt() * 60 + match.captured(3).toInt();
    return TimeSpan::FromMinutes(match.captured(1) == u"-" ? -minutes : minutes);
}

QString FormatOffset(TimeSpan offset)
{
    const int minutes = int(offset.TotalMinutes());
    return QString::asprintf("%c%02d%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

TimeSpan GetDuration(QStringView text)
{
    QString parts = text.trimmed().toString().toUpper();
    if (!parts.left(2).contains(u'P'))
        throw ParseException("Invalid duration: " + parts);
    if (parts.startsWith(u'-') || parts.startsWith(u'+'))
        parts.remove(0, 1);
    parts.remove(u'P').remove(u'T');

    std::map<int, int> countOfUnit;
    for (QStringView rest = parts; !rest.isEmpty();) {
        const qsizetype digits = CountLeadingDigits(rest);
        const auto unit = digits < rest.size() ? SecondsOf(rest[digits]) : std::nullopt;
        if (!unit)
            throw ParseException("Unknown GetDurationPart() " + rest.toString());
        const auto count = ToInt(rest.first(digits));
        if (!count)
            throw ParseException("Error in GetDurationPart() " + rest.toString());
        countOfUnit[*unit] = *count;
        rest = rest.sliced(digits + 1);
    }

    double seconds = 0;
    for (const auto& [unit, count] : countOfUnit)
        seconds += double(unit) * count;
    return TimeSpan::FromSeconds(seconds);
}

TimeSpan GetSignedDuration(QStringView text)
{
    double seconds = 0;
    for (QStringView rest = text; CountLeadingDigits(rest) < rest.size();) {
        const qsizetype digits = CountLeadingDigits(rest);
        seconds += double(SecondsOf(rest[digits]).value_or(0)) * ToInt(rest.first(digits)).value_or(0);
        rest = rest.sliced(digits + 1);
    }
    return TimeSpan::FromSeconds(text.contains(u'-') ? -seconds : seconds);
}

QString FormatDuration(TimeSpan duration)
{
    const auto part = [](int count, char unit) {
        return count == 0 ? QString() : QString::number(std::abs(count)) + unit;
    };
    const QString days = part(duration.Days(), 'D');
    const QString time = part(duration.Hours(), 'H') + part(duration.Minutes(), 'M') + part(duration.Seconds(), 'S');
    if (days.isEmpty() && time.isEmpty())
        return "P0D";
    return (duration < TimeSpan() ? "-P" : "P") + days + (time.isEmpty() ? "" : "T") + time;
}

} // namespace Brevant::Values

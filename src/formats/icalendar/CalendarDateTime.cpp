#include "formats/icalendar/CalendarDateTime.h"

#include "common/time/TimeZoneHelper.h"
#include "common/time/Zone.h"
#include "formats/icalendar/TimeZoneRules.h"
#include "formats/lines/ContentLineWriter.h"
#include "formats/lines/ParseException.h"
#include "formats/lines/Values.h"

namespace Brevant::ICal {

CalendarDateTime CalendarDateTime::Parse(QStringView value, const XNameValueCollection& parameters)
{
    value = value.trimmed();
    const auto parsed = Values::ToBasicDateTime(value);
    const bool isDate = !value.contains(u'T');
    if (!parsed || (!isDate && parameters.Has(u"VALUE", u"DATE")))
        throw ParseException("Error parsing datetime string " + value.toString());
    if (isDate)
        return {true, std::nullopt, *Values::ToBasicDateTime(value.first(8))};

    const QString zone = parameters.Get(u"TZID");
    const bool isInZone = !zone.isEmpty() && parsed->Kind() != DateTimeKind::Utc;
    return {false, isInZone ? std::optional(zone) : std::nullopt, *parsed};
}

DateTime CalendarDateTime::ToLocal(const std::vector<ICal::TimeZone>& definitions) const
{
    if (const Zone* defined = TimeZone ? DefinedZone(*TimeZone, definitions) : nullptr)
        return defined->ToUtc(TZDateTime).ToLocalTime();
    if (TimeZone)
        return TimeZoneHelper::ConvertTZDateTimeToLocal(*TimeZone, TZDateTime);
    return TZDateTime.Kind() == DateTimeKind::Utc ? TZDateTime.ToLocalTime() : TZDateTime.WithKind(DateTimeKind::Local);
}

CalendarDateTime CalendarDateTime::InSameForm(DateTime local, const std::vector<ICal::TimeZone>& definitions) const
{
    if (!IsDate && !RuleZone())
        return {false, std::nullopt, local.WithKind(DateTimeKind::Unspecified)};
    return NewCalendarDateTime(local, IsDate, TimeZone, definitions);
}

std::optional<QString> CalendarDateTime::RuleZone() const
{
    return TZDateTime.Kind() == DateTimeKind::Utc ? "UTC" : TimeZone;
}

QString CalendarDateTime::FormatValue() const
{
    return IsDate ? TZDateTime.ToString("yyyyMMdd") : Values::FormatDate(TZDateTime);
}

XNameValueCollection CalendarDateTime::GetParameters() const
{
    XNameValueCollection parameters;
    if (IsDate)
        parameters.Set("VALUE", "DATE");
    else if (TimeZone)
        parameters.Set("TZID", *TimeZone);
    return parameters;
}

void CalendarDateTime::Describe(FieldList<CalendarDateTime>& field)
{
    field("IsDate", &CalendarDateTime::IsDate);
    field("TimeZone", &CalendarDateTime::TimeZone);
    field("TZDateTime", &CalendarDateTime::TZDateTime);
}

CalendarDateTime NewCalendarDateTime(DateTime local, bool isDate, const std::optional<QString>& timeZone,
                                     const std::vector<ICal::TimeZone>& definitions)
{
    if (isDate)
        return {true, std::nullopt, local.Date().WithKind(DateTimeKind::Unspecified)};
    if (const Zone* defined = timeZone ? DefinedZone(*timeZone, definitions) : nullptr)
        return {false, timeZone, defined->FromUtc(local.ToUniversalTime())};
    if (timeZone)
        return {false, timeZone, TimeZoneHelper::ConvertDateTimeToTZ(*timeZone, local)};
    return {false, std::nullopt, local.ToUniversalTime()};
}

void CalendarDateTimes::Add(const CalendarDateTime& value)
{
    if (!TZDateTimes.empty() && value.IsDate != IsDate)
        throw ParseException("Different datetime time/date type in CalendarDateTimes");
    IsDate = value.IsDate;
    TZDateTimes.push_back(value);
}

void CalendarDateTimes::AddParsed(QStringView commaSeparatedValues, const XNameValueCollection& parameters)
{
    for (const QStringView value : commaSeparatedValues.tokenize(u',', Qt::SkipEmptyParts))
        Add(CalendarDateTime::Parse(value, parameters));
}

QStringList CalendarDateTimes::SerializeToString(const QString& name) const
{
    QStringList lines;
    for (const CalendarDateTime& value : TZDateTimes)
        lines += FormatLine(name, value.FormatValue(), value.GetParameters());
    return lines;
}

void CalendarDateTimes::Describe(FieldList<CalendarDateTimes>& field)
{
    field("IsDate", &CalendarDateTimes::IsDate);
    field("TZDateTimes", &CalendarDateTimes::TZDateTimes).Items("CalendarDateTime");
}

} // namespace Brevant::ICal

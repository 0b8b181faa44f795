#include "formats/feed/VEvent.h"

#include "formats/icalendar/CalendarDateTime.h"
#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"
#include "formats/lines/Values.h"

namespace Brevant::ICal {
namespace {

CalendarDateTime ValueOf(const QString& text)
{
    const ContentLine line(text);
    return CalendarDateTime::Parse(line.RawValue(), line.Parameters());
}

} // namespace

DateTime VEvent::GetStartDateTime() const
{
    if (DtStartLine.isEmpty())
        throw ParseException("The event has no start");
    return ValueOf(DtStartLine).ToLocal(TimeZones);
}

DateTime VEvent::GetEndDateTime() const
{
    return DtEndLine.isEmpty() ? GetEndDateTime(GetStartDateTime()) : ValueOf(DtEndLine).ToLocal(TimeZones);
}

DateTime VEvent::GetEndDateTime(DateTime start) const
{
    if (!DtEndLine.isEmpty())
        return ValueOf(DtEndLine).ToLocal(TimeZones);
    if (!Duration.isEmpty())
        return start + Values::GetDuration(Duration);
    // RFC 5545, 3.6.1: a day for a date, and no time at all for a time.
    return IsAllDay() ? start + TimeSpan::FromDays(1) : start;
}

DateTime VEvent::GetRecurrenceId() const
{
    return ValueOf(RecurrenceIdLine).ToLocal(TimeZones);
}

DateTime VEvent::OccurrenceStart(const VEvent& occurrence) const
{
    const CalendarDateTime id = ValueOf(occurrence.RecurrenceIdLine);
    return IsAllDay() && !id.IsDate ? id.DateAsWritten().ToLocal() : id.ToLocal(occurrence.TimeZones);
}

QStringList VEvent::ZoneIds() const
{
    QStringList ids;
    for (const QStringList& lines : {QStringList{DtStartLine, DtEndLine, RecurrenceIdLine}, RDateLines, ExDateLines}) {
        for (const QString& line : lines) {
            try {
                const QString id = ContentLine(line).Parameters().Get(u"TZID");
                if (!id.isEmpty() && !ids.contains(id))
                    ids += id;
            } catch (const ParseException&) {
                // Its times cannot be read either.
            }
        }
    }
    return ids;
}

bool VEvent::IsAllDay() const
{
    return !DtStartLine.isEmpty() && ValueOf(DtStartLine).IsDate;
}

std::optional<QString> VEvent::GetRuleZone() const
{
    return ValueOf(DtStartLine).RuleZone();
}

bool VEvent::ExcludesItsStart() const
{
    if (IsSeries() || ExDateLines.isEmpty() || !RecurrenceIdLine.isEmpty())
        return false;
    try {
        const DateTime start = GetStartDateTime();
        for (const QString& text : ExDateLines) {
            const ContentLine line(text);
            CalendarDateTimes dates;
            dates.AddParsed(line.RawValue(), line.Parameters());
            for (const CalendarDateTime& date : dates.TZDateTimes) {
                if ((IsAllDay() && !date.IsDate ? date.DateAsWritten() : date).ToLocal(TimeZones) == start)
                    return true;
            }
        }
    } catch (const ParseException&) {
        return false;
    }
    return false;
}

int VEvent::Revision() const
{
    return Values::ToInt(Sequence).value_or(0);
}

QStringList VEvent::GetRecurrenceLines() const
{
    return (RRuleLine.isEmpty() ? QStringList() : QStringList(RRuleLine)) + Exclusions() + RDateLines;
}

QStringList VEvent::Exclusions() const
{
    QStringList lines;
    for (const QString& line : ExDateLines) {
        try {
            if (!IsAllDay())
                return ExDateLines;
            const ContentLine exclusion(line);
            CalendarDateTimes dates;
            dates.AddParsed(exclusion.RawValue(), exclusion.Parameters());
            CalendarDateTimes asDates;
            for (const CalendarDateTime& date : dates.TZDateTimes)
                asDates.Add(date.DateAsWritten());
            lines += dates.IsDate ? QStringList(line) : asDates.SerializeToString("EXDATE");
        } catch (const ParseException&) {
            lines += line;
        }
    }
    return lines;
}

} // namespace Brevant::ICal

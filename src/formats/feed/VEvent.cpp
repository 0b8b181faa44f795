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
    return ValueOf(DtStartLine).ToLocal();
}

DateTime VEvent::GetEndDateTime() const
{
    return DtEndLine.isEmpty() ? GetEndDateTime(GetStartDateTime()) : ValueOf(DtEndLine).ToLocal();
}

DateTime VEvent::GetEndDateTime(DateTime start) const
{
    if (!DtEndLine.isEmpty())
        return ValueOf(DtEndLine).ToLocal();
    return start + (Duration.isEmpty() ? TimeSpan::FromDays(1) : Values::GetDuration(Duration));
}

DateTime VEvent::GetRecurrenceId() const
{
    return ValueOf(RecurrenceIdLine).ToLocal();
}

std::optional<QString> VEvent::GetRuleZone() const
{
    return ValueOf(DtStartLine).RuleZone();
}

QStringList VEvent::GetRecurrenceLines() const
{
    return (RRuleLine.isEmpty() ? QStringList() : QStringList(RRuleLine)) + ExDateLines + RDateLines;
}

} // namespace Brevant::ICal

#include "formats/feed/VEvent.h"

#include "formats/icalendar/CalendarDateTime.h"
#include "formats/lines/ContentLine.h"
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
    return ValueOf(DtStartLine).ToLocal();
}

DateTime VEvent::GetEndDateTime() const
{
    if (!DtEndLine.isEmpty())
        return ValueOf(DtEndLine).ToLocal();
    return GetStartDateTime() + (Duration.isEmpty() ? TimeSpan::FromDays(1) : Values::GetDuration(Duration));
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

void VEvent::Describe(FieldList<VEvent>& field)
{
    field("UID", &VEvent::UID).OmitEmpty();
    field("Summary", &VEvent::Summary).OmitEmpty();
    field("DtStartLine", &VEvent::DtStartLine).OmitEmpty();
    field("DtEndLine", &VEvent::DtEndLine).OmitEmpty();
    field("Duration", &VEvent::Duration).OmitEmpty();
    field("RRuleLine", &VEvent::RRuleLine).OmitEmpty();
    field("RDateLines", &VEvent::RDateLines).Items("string");
    field("ExDateLines", &VEvent::ExDateLines).Items("string");
    field("Description", &VEvent::Description).OmitEmpty();
    field("Location", &VEvent::Location).OmitEmpty();
    field("OrganizerLines", &VEvent::OrganizerLines).OmitEmpty();
    field("Url", &VEvent::Url).OmitEmpty();
    field("Status", &VEvent::Status).OmitEmpty();
    field("AttendeeLines", &VEvent::AttendeeLines).Items("string");
    field("RecurrenceIdLine", &VEvent::RecurrenceIdLine).OmitEmpty();
}

} // namespace Brevant::ICal

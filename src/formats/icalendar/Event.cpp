#include "formats/icalendar/Event.h"

#include "common/time/Clock.h"
#include "formats/lines/ContentLineWriter.h"
#include "formats/lines/Values.h"

#include <algorithm>

namespace Brevant::ICal {

QStringList Event::GetRecurrenceLines() const
{
    QStringList lines;
    for (const QString& rule : Recurrences)
        lines += "RRULE:" + rule;
    // Kept among the other lines and sent back as it came; the bridge says that it is not followed.
    for (const NameValuePairWithParameters& property : Properties) {
        if (property.Name == u"EXRULE" && property.Value)
            lines += "EXRULE:" + *property.Value;
    }
    CalendarDateTimes exclusions;
    for (const CalendarDateTime& date : ExDates.TZDateTimes)
        exclusions.Add(IsAllDay && !date.IsDate ? date.DateAsWritten() : date);
    return lines + RDates.SerializeToString("RDATE") + Periods() + exclusions.SerializeToString("EXDATE");
}

bool Event::ExcludesItsStart() const
{
    if (IsSeries() || RecurrenceID)
        return false;
    const DateTime start = Start.ToLocal(TimeZones);
    return std::ranges::any_of(ExDates.TZDateTimes,
                               [&](const CalendarDateTime& date) { return OccurrenceStart(date) == start; });
}

QStringList Event::Periods() const
{
    QStringList lines;
    for (const NameValuePairWithParameters& line : Properties) {
        if (line.Name == u"RDATE" && line.Value)
            lines += FormatLine(line.Name, *line.Value, line.Parameters);
    }
    return lines;
}

DateTime Event::OccurrenceStart(const CalendarDateTime& occurrence) const
{
    return (IsAllDay && !occurrence.IsDate ? occurrence.DateAsWritten() : occurrence).ToLocal(TimeZones);
}

QStringList Event::ZoneIds() const
{
    QStringList ids;
    const auto add = [&](const CalendarDateTime& value) {
        if (value.TimeZone && !ids.contains(*value.TimeZone))
            ids += *value.TimeZone;
    };
    add(Start);
    add(End);
    if (RecurrenceID)
        add(*RecurrenceID);
    for (const CalendarDateTimes* dates : {&RDates, &ExDates})
        std::ranges::for_each(dates->TZDateTimes, add);
    for (const NameValuePairWithParameters& line : Properties) {
        if (const QString id = line.Parameters.Get(u"TZID");
            line.Name == u"RDATE" && !id.isEmpty() && !ids.contains(id))
            ids += id;
    }
    return ids;
}

void Event::Stamp()
{
    DtStamp = Values::FormatDate(Clock::UtcNow());
}

void Event::Describe(FieldList<Event>& field)
{
    field("HRef", &Event::HRef).OmitEmpty();
    field("ETag", &Event::ETag).OmitEmpty();
    field("Description", &Event::Description);
    field("IsAllDay", &Event::IsAllDay);
    field("LastModified", &Event::LastModified).KeepNull();
    field("Start", &Event::Start);
    field("End", &Event::End);
    field("Location", &Event::Location);
    field("Status", &Event::Status).KeepNull();
    field("Sequence", &Event::Sequence).KeepNull();
    field("Summary", &Event::Summary);
    field("UID", &Event::UID);
    field("DtStamp", &Event::DtStamp);
    field("RecurrenceID", &Event::RecurrenceID);
    field("Organizer", &Event::Organizer);
    field("Attendees", &Event::Attendees).Items("Contact");
    field("Alarms", &Event::Alarms).Items("Alarm");
    field("Recurrences", &Event::Recurrences).Items("string");
    field("RDates", &Event::RDates);
    field("ExDates", &Event::ExDates);
    field("CategoryID", &Event::CategoryID).KeepNull();
    field("Properties", &Event::Properties).Items("NameValuePairWithParameters");
    field("SummaryParameters", &Event::SummaryParameters);
    field("DescriptionParameters", &Event::DescriptionParameters);
    field("LocationParameters", &Event::LocationParameters);
    field("AccountEmail", &Event::AccountEmail).OmitEmpty();
    field("TimeZones", &Event::TimeZones).Items("TimeZone");
}

} // namespace Brevant::ICal

#include "formats/icalendar/Event.h"

#include "common/time/Clock.h"
#include "formats/lines/Values.h"

#include <algorithm>

namespace Brevant::ICal {

QStringList Event::GetRecurrenceLines() const
{
    QStringList lines;
    for (const QString& rule : Recurrences)
        lines += "RRULE:" + rule;
    CalendarDateTimes exclusions;
    for (const CalendarDateTime& date : ExDates.TZDateTimes)
        exclusions.Add(IsAllDay && !date.IsDate ? date.DateAsWritten() : date);
    return lines + RDates.SerializeToString("RDATE") + exclusions.SerializeToString("EXDATE");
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

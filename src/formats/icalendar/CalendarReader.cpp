#include "formats/icalendar/Serializer.h"
#include "formats/icalendar/TimeZoneRules.h"
#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"
#include "formats/lines/Values.h"

using namespace Qt::StringLiterals;

namespace Brevant::ICal {
namespace {

using Properties = std::vector<NameValuePairWithParameters>;

/// Calls `read` for each line up to the component's END line. `read` consumes the sub-components it meets.
template <class Read>
void ReadComponent(ContentLineReader& reader, QLatin1String component, Read read)
{
    for (ContentLine line = reader.Expect(); !line.Ends(component); line = reader.Expect()) {
        if (!line.Is("END"_L1))
            read(line);
    }
}

/// Keeps a line that is not modelled; one that begins a component is kept with all of that component.
void KeepForeign(const ContentLine& first, ContentLineReader& reader, Properties& properties)
{
    QStringList open;
    for (ContentLine line = first;; line = reader.Expect()) {
        const QString component = line.RawValue().trimmed().toString();
        // A BEGIN or END without a colon names no component, and is not written back.
        const bool isBoundary = line.HasValue();
        if (isBoundary && line.Is("BEGIN"_L1))
            open += component;
        else if (isBoundary && line.Is("END"_L1) && !EqualsIgnoringCase(open.takeLast(), component))
            throw ParseException("Unexpected END:" + component);
        properties.push_back(NameValuePairWithParameters::Of(line));
        if (open.isEmpty())
            return;
    }
}

QString TextOf(const ContentLine& line)
{
    return DecodeText(line.RawValue());
}

/// The text is what counts: parameters that break the grammar are dropped, and the line is still read.
std::optional<XNameValueCollection> TextParametersOf(const ContentLine& line)
{
    try {
        XNameValueCollection parameters = line.Parameters();
        return parameters.Items.empty() ? std::nullopt : std::optional(std::move(parameters));
    } catch (const ParseException&) {
        return std::nullopt;
    }
}

CalendarDateTime DateTimeOf(const ContentLine& line)
{
    return CalendarDateTime::Parse(line.RawValue(), line.Parameters());
}

Contact ContactOf(const ContentLine& line)
{
    if (!line.HasValue())
        throw ParseException("No address in " + line.Name().toString());
    return Contact::Parse(TextOf(line), line.Parameters());
}

std::optional<Statuses> StatusOf(const ContentLine& line)
{
    return ParseEnum<Statuses>(line.RawValue().trimmed().toString().replace(u'-', u'_'), Qt::CaseInsensitive);
}

Alarm ReadAlarm(ContentLineReader& reader)
{
    Alarm alarm;
    ReadComponent(reader, "VALARM"_L1, [&](const ContentLine& line) {
        if (line.Is("ACTION"_L1))
            alarm.Action = TextOf(line);
        else if (line.Is("DESCRIPTION"_L1))
            alarm.Description = TextOf(line);
        else if (line.Is("TRIGGER"_L1))
            alarm.Trigger = Trigger::Parse(line.RawValue(), line.Parameters());
        else
            KeepForeign(line, reader, alarm.Properties);
    });
    return alarm;
}

/// An event while it is read: its times are settled only once all of its lines are known.
struct EventDraft : Event
{
    std::optional<CalendarDateTime> GivenStart;
    std::optional<CalendarDateTime> GivenEnd;
    TimeSpan Duration;

    Event Complete() &&
    {
        if (!GivenStart)
            throw ParseException("Event Start NULL");
        Start = *GivenStart;
        IsAllDay = Start.IsDate;
        End = GivenEnd.value_or(CalendarDateTime{Start.IsDate, Start.TimeZone, Start.TZDateTime + Duration});
        // A date has no time of day, though a duration such as PT1H may give it one.
        if (End.IsDate)
            End.TZDateTime = End.TZDateTime.Date();
        if (IsAllDay && End == Start)
            End.TZDateTime = Start.TZDateTime.AddDays(1);
        return std::move(*this);
    }
};

struct EventProperty
{
    QLatin1String Name;
    void (*Read)(EventDraft& event, const ContentLine& line);
};

constexpr EventProperty kEventProperties[] = {
    {"UID"_L1, [](auto& event, auto& line) { event.UID = TextOf(line); }},
    {"SUMMARY"_L1,
     [](auto& event, auto& line) {
         event.Summary = TextOf(line);
         event.SummaryParameters = TextParametersOf(line);
     }},
    {"DESCRIPTION"_L1,
     [](auto& event, auto& line) {
         event.Description = TextOf(line);
         event.DescriptionParameters = TextParametersOf(line);
     }},
    {"LOCATION"_L1,
     [](auto& event, auto& line) {
         event.Location = TextOf(line);
         event.LocationParameters = TextParametersOf(line);
     }},
    {"DTSTAMP"_L1, [](auto& event, auto& line) { event.DtStamp = TextOf(line); }},
    {"DTSTART"_L1, [](auto& event, auto& line) { event.GivenStart = DateTimeOf(line); }},
    {"DTEND"_L1, [](auto& event, auto& line) { event.GivenEnd = DateTimeOf(line); }},
    {"DURATION"_L1, [](auto& event, auto& line) { event.Duration = Values::GetDuration(line.RawValue()); }},
    {"RECURRENCE-ID"_L1, [](auto& event, auto& line) { event.RecurrenceID = DateTimeOf(line); }},
    // A rule is no text: it is written back as it was read, without escapes. An empty one means none.
    {"RRULE"_L1,
     [](auto& event, auto& line) {
         if (!line.RawValue().trimmed().isEmpty())
             event.Recurrences += line.RawValue().toString();
     }},
    // Periods have no place among the dates, and go back as they came.
    {"RDATE"_L1,
     [](auto& event, auto& line) {
         if (line.Parameters().Has(u"VALUE", u"PERIOD"))
             event.Properties.push_back(NameValuePairWithParameters::Of(line));
         else
             event.RDates.AddParsed(line.RawValue(), line.Parameters());
     }},
    {"EXDATE"_L1, [](auto& event, auto& line) { event.ExDates.AddParsed(line.RawValue(), line.Parameters()); }},
    {"STATUS"_L1, [](auto& event, auto& line) { event.Status = StatusOf(line); }},
    {"SEQUENCE"_L1, [](auto& event, auto& line) { event.Sequence = Values::ToInt(line.RawValue()); }},
    {"LAST-MODIFIED"_L1, [](auto& event, auto& line) { event.LastModified = Values::ToDateTime(line.RawValue()); }},
    {"ORGANIZER"_L1, [](auto& event, auto& line) { event.Organizer = ContactOf(line); }},
    {"ATTENDEE"_L1, [](auto& event, auto& line) { event.Attendees.push_back(ContactOf(line)); }},
    {"X-QUILO-CATEGORYID"_L1, [](auto& event, auto& line) { event.CategoryID = Values::ToInt(line.RawValue()); }},
};

Event ReadEvent(ContentLineReader& reader)
{
    EventDraft event;
    ReadComponent(reader, "VEVENT"_L1, [&](const ContentLine& line) {
        for (const auto& [name, read] : kEventProperties) {
            if (line.Is(name))
                return read(event, line);
        }
        if (line.Begins("VALARM"_L1))
            event.Alarms.push_back(ReadAlarm(reader));
        else
            KeepForeign(line, reader, event.Properties);
    });
    return std::move(event).Complete();
}

TimeZoneDetail ReadTimeZoneDetail(ContentLineReader& reader, const QString& type)
{
    TimeZoneDetail detail;
    detail.Type = type;
    for (ContentLine line = reader.Expect(); !line.Is("END"_L1); line = reader.Expect()) {
        if (line.Is("TZID"_L1))
            detail.ID = TextOf(line);
        else if (line.Is("TZNAME"_L1))
            detail.Name = TextOf(line);
        else if (line.Is("DTSTART"_L1))
            detail.Start = Values::ToDateTime(line.RawValue());
        else if (line.Is("TZOFFSETFROM"_L1))
            detail.OffsetFrom = Values::ToOffset(line.RawValue());
        else if (line.Is("TZOFFSETTO"_L1))
            detail.OffsetTo = Values::ToOffset(line.RawValue());
        else if (line.Is("RRULE"_L1))
            detail.Recurrences += line.RawValue().toString();
    }
    return detail;
}

TimeZone ReadTimeZone(ContentLineReader& reader)
{
    TimeZone zone;
    ReadComponent(reader, "VTIMEZONE"_L1, [&](const ContentLine& line) {
        if (line.Is("TZID"_L1))
            zone.TZID = TextOf(line);
        else if (line.Is("BEGIN"_L1))
            zone.Details.push_back(ReadTimeZoneDetail(reader, line.RawValue().toString()));
    });
    return zone;
}

Calendar ReadCalendar(ContentLineReader& reader)
{
    Calendar calendar;
    // The end of the text ends the calendar too, whatever its last line says, as in END:VCALENDARD.
    for (std::optional<ContentLine> next = reader.Next(); next && !next->Ends("VCALENDAR"_L1); next = reader.Next()) {
        const ContentLine& line = *next;
        if (line.Is("END"_L1))
            continue;
        if (line.Begins("VEVENT"_L1))
            calendar.Events.push_back(ReadEvent(reader));
        else if (line.Begins("VTIMEZONE"_L1))
            calendar.TimeZones.push_back(ReadTimeZone(reader));
        else if (line.Is("VERSION"_L1))
            calendar.Version = TextOf(line);
        else if (line.Is("PRODID"_L1))
            calendar.ProdID = TextOf(line);
        else if (line.Is("CALSCALE"_L1))
            calendar.Scale = TextOf(line);
        else
            KeepForeign(line, reader, calendar.Properties);
    }
    // Each event keeps the definitions of its zones, those that the system knows too: they go back with an edit, to
    // programs that may know the zone by them alone.
    if (const auto definitions = FirstOfEachZone(calendar.TimeZones); !definitions.empty()) {
        for (Event& event : calendar.Events)
            event.TimeZones = NamedIn(event.ZoneIds(), definitions);
    }
    return calendar;
}

} // namespace

TimeZone TimeZone::Read(ContentLineReader& reader)
{
    return ReadTimeZone(reader);
}

TimeZone TimeZone::Parse(const QString& text)
{
    ContentLineReader reader(text);
    if (const auto line = reader.Next(); line && line->Begins("VTIMEZONE"_L1))
        return ReadTimeZone(reader);
    throw ParseException("No time zone in " + text.left(80));
}

CalendarCollection Serializer::Deserialize(QStringView text)
{
    CalendarCollection calendars;
    ContentLineReader reader(text);
    while (const auto line = reader.Next()) {
        if (line->Begins("VCALENDAR"_L1))
            calendars.push_back(ReadCalendar(reader));
    }
    return calendars;
}

} // namespace Brevant::ICal

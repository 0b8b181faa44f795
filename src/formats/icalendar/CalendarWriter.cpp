#include "formats/icalendar/Serializer.h"
#include "formats/lines/ContentLineWriter.h"
#include "formats/lines/Values.h"

namespace Brevant::ICal {
namespace {

/// Writes the components, leaving out every property that has no value.
class CalendarWriter : public ContentLineWriter
{
public:
    void Write(const Calendar& calendar)
    {
        BeginBlock("VCALENDAR");
        Text("VERSION", calendar.Version.value_or("2.0"));
        Text("PRODID", Calendar::PRODID);
        Property("CALSCALE", calendar.Scale);
        WriteAll(calendar.Properties);
        WriteAll(calendar.TimeZones);
        WriteAll(calendar.Events);
        EndBlock("VCALENDAR");
    }

    void WriteDefinition(const TimeZone& zone) { Write(zone); }

private:
    void Write(const Event& event)
    {
        BeginBlock("VEVENT");
        Property("UID", event.UID);
        Property("RECURRENCE-ID", event.RecurrenceID);
        Properties("ATTENDEE", event.Attendees);
        Property("DESCRIPTION", event.Description, event.DescriptionParameters);
        Property("DTSTART", event.Start);
        Property("DTEND", event.End);
        Property("DTSTAMP", event.DtStamp);
        Property("LAST-MODIFIED", event.LastModified);
        Property("LOCATION", event.Location, event.LocationParameters);
        Property("ORGANIZER", event.Organizer);
        Property("SEQUENCE", event.Sequence);
        Property("STATUS", event.Status);
        Property("SUMMARY", event.Summary, event.SummaryParameters);
        Rules(event.Recurrences);
        Properties("RDATE", event.RDates.TZDateTimes);
        Properties("EXDATE", event.ExDates.TZDateTimes);
        WriteAll(event.Properties);
        WriteAll(event.Alarms);
        Property("X-QUILO-CATEGORYID", event.CategoryID);
        EndBlock("VEVENT");
    }

    void Write(const Alarm& alarm)
    {
        BeginBlock("VALARM");
        Property("ACTION", alarm.Action);
        Property("DESCRIPTION", alarm.Description);
        Property("TRIGGER", alarm.Trigger);
        WriteAll(alarm.Properties);
        EndBlock("VALARM");
    }

    void Write(const TimeZone& zone)
    {
        BeginBlock("VTIMEZONE");
        Property("TZID", zone.TZID);
        WriteAll(zone.Details);
        EndBlock("VTIMEZONE");
    }

    void Write(const TimeZoneDetail& detail)
    {
        BeginBlock(detail.Type);
        Property("TZID", detail.ID);
        Property("TZNAME", detail.Name);
        // A block needs its start, and programs date their rules back to 1601.
        if (detail.Start)
            Raw("DTSTART", Values::FormatDate(*detail.Start));
        Rules(detail.Recurrences);
        Property("TZOFFSETFROM", detail.OffsetFrom);
        Property("TZOFFSETTO", detail.OffsetTo);
        EndBlock(detail.Type);
    }

    void Write(const NameValuePairWithParameters& line)
    {
        // A line that begins with a blank would be read as the end of the one before it.
        if (line.Value && !line.Name.isEmpty() && !line.Name.front().isSpace())
            Raw(line.Name, *line.Value, line.Parameters);
    }

    template <class T>
    void WriteAll(const std::vector<T>& items)
    {
        for (const T& item : items)
            Write(item);
    }

    void Rules(const QStringList& rules)
    {
        for (const QString& rule : rules)
            Raw("RRULE", rule);
    }

    void Property(const char* name, const QString& text) { Text(name, text); }
    void Property(const char* name, const std::optional<QString>& text,
                  const std::optional<XNameValueCollection>& parameters)
    {
        if (text)
            Text(name, *text, parameters.value_or(XNameValueCollection()));
    }
    void Property(const char* name, int number) { Raw(name, QString::number(number)); }
    void Property(const char* name, Statuses status) { Raw(name, EnumName(status).replace(u'_', u'-')); }
    void Property(const char* name, TimeSpan offset) { Raw(name, Values::FormatOffset(offset)); }
    void Property(const char* name, const CalendarDateTime& value)
    {
        Raw(name, value.FormatValue(), value.GetParameters());
    }
    void Property(const char* name, const Contact& contact)
    {
        Text(name, contact.FormatValue(), contact.GetParameters());
    }

    void Property(const char* name, DateTime value)
    {
        // Servers that keep their dates in SQL refuse earlier ones.
        if (value.Year() >= 1753)
            Raw(name, Values::FormatDate(value));
    }

    void Property(const char* name, const Trigger& trigger)
    {
        if (const auto value = trigger.FormatValue())
            Raw(name, *value, trigger.GetParameters());
    }

    template <class T>
    void Property(const char* name, const std::optional<T>& value)
    {
        if (value)
            Property(name, *value);
    }

    template <class T>
    void Properties(const char* name, const std::vector<T>& values)
    {
        for (const T& value : values)
            Property(name, value);
    }
};

} // namespace

QString TimeZone::Text() const
{
    CalendarWriter writer;
    writer.WriteDefinition(*this);
    return writer.Result();
}

QString Serializer::Serialize(const Calendar& calendar)
{
    CalendarWriter writer;
    writer.Write(calendar);
    return writer.Result();
}

} // namespace Brevant::ICal

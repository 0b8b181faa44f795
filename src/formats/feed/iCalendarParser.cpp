#include "formats/feed/iCalendarParser.h"

#include "formats/icalendar/TimeZoneRules.h"
#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Brevant::ICal {
namespace {

/// Of a garbage answer no more than this goes into an error message.
constexpr qsizetype kQuotedLength = 200;

/// Feeds are often put together by hand, so a backslash that begins no escape is kept: "C:\temp" stays as it is.
QString Unescape(QStringView escaped)
{
    QString text;
    text.reserve(escaped.size());
    for (qsizetype backslash = 0; (backslash = escaped.indexOf(u'\\')) >= 0 && backslash + 1 < escaped.size();) {
        const QChar c = escaped[backslash + 1];
        text += escaped.first(backslash);
        if (c == u'n' || c == u'N')
            text += u"\r\n";
        else
            text +=
                c == u',' || c == u';' || c == u'\\' ? escaped.sliced(backslash + 1, 1) : escaped.sliced(backslash, 2);
        escaped = escaped.sliced(backslash + 2);
    }
    return text += escaped;
}

bool IsWellFormed(const ContentLine& line)
{
    return line.HasValue() && !line.Name().isEmpty();
}

QString NoColonIn(const ContentLine& line)
{
    return "No ':' found in line: " + line.Text().left(kQuotedLength).toString();
}

struct EventProperty
{
    QLatin1String Name;
    void (*Read)(VEvent& event, const ContentLine& line);
};

constexpr EventProperty kEventProperties[] = {
    {"UID"_L1, [](auto& event, auto& line) { event.UID = line.RawValue().toString(); }},
    {"SUMMARY"_L1, [](auto& event, auto& line) { event.Summary = Unescape(line.RawValue()); }},
    {"DTSTART"_L1, [](auto& event, auto& line) { event.DtStartLine = line.Text().toString(); }},
    {"DTEND"_L1, [](auto& event, auto& line) { event.DtEndLine = line.Text().toString(); }},
    {"DESCRIPTION"_L1, [](auto& event, auto& line) { event.Description = Unescape(line.RawValue()); }},
    {"LOCATION"_L1, [](auto& event, auto& line) { event.Location = Unescape(line.RawValue()); }},
    {"DURATION"_L1, [](auto& event, auto& line) { event.Duration = line.RawValue().toString(); }},
    {"STATUS"_L1, [](auto& event, auto& line) { event.Status = line.RawValue().toString(); }},
    {"URL"_L1, [](auto& event, auto& line) { event.Url = line.RawValue().toString(); }},
    {"SEQUENCE"_L1, [](auto& event, auto& line) { event.Sequence = line.RawValue().trimmed().toString(); }},
    // Some feeds write "RRULE:" on every event, meaning none.
    {"RRULE"_L1,
     [](auto& event, auto& line) {
         if (!line.RawValue().trimmed().isEmpty())
             event.RRuleLine = line.Text().toString();
     }},
    {"RDATE"_L1, [](auto& event, auto& line) { event.RDateLines += line.Text().toString(); }},
    {"EXDATE"_L1, [](auto& event, auto& line) { event.ExDateLines += line.Text().toString(); }},
    {"RECURRENCE-ID"_L1, [](auto& event, auto& line) { event.RecurrenceIdLine = line.Text().toString(); }},
    {"ORGANIZER"_L1, [](auto& event, auto& line) { event.OrganizerLines = line.Text().toString(); }},
    {"ATTENDEE"_L1, [](auto& event, auto& line) { event.AttendeeLines += line.Text().toString(); }},
};

void ReadProperty(VEvent& event, const ContentLine& line)
{
    for (const auto& [name, read] : kEventProperties) {
        if (line.Is(name))
            return read(event, line);
    }
}

/// Of several RRULE lines only the last is followed, and an EXRULE not at all (RFC 5545 deprecates it): said once per
/// event among the skipped lines.
struct NotFollowed
{
    int Rules = 0;
    bool HasExclusionRule = false;

    void Note(const ContentLine& line)
    {
        if (line.Is("EXRULE"_L1))
            HasExclusionRule = true;
        else if (line.Is("RRULE"_L1) && !line.RawValue().trimmed().isEmpty())
            ++Rules;
    }

    void Tell(const VEvent& event, VCalendar& calendar) const
    {
        const QString name = event.UID.isEmpty() ? QStringLiteral("an event") : "the event " + event.UID;
        if (Rules > 1)
            calendar.SkippedLines += "Only the last RRULE of " + name + " is followed";
        if (HasExclusionRule)
            calendar.SkippedLines += "The EXRULE of " + name + " is not followed";
    }
};

/// True when the event lacks its end and has run into the beginning of the next.
bool ReadEvent(ContentLineReader& reader, VCalendar& calendar)
{
    VEvent event;
    QString fault;
    NotFollowed notFollowed;
    int depth = 0;
    ContentLine line = reader.Expect();
    for (; !line.Ends("VEVENT"_L1) && !line.Begins("VEVENT"_L1); line = reader.Expect()) {
        if (!IsWellFormed(line))
            fault = NoColonIn(line);
        else if (line.Is("BEGIN"_L1))
            ++depth;
        else if (line.Is("END"_L1))
            depth = std::max(depth - 1, 0);
        else if (depth == 0) {
            notFollowed.Note(line);
            ReadProperty(event, line);
        }
    }

    const bool runsIntoNext = line.Is("BEGIN"_L1);
    if (runsIntoNext || depth > 0)
        fault = "An END line is missing in the event " + event.UID;
    notFollowed.Tell(event, calendar);
    if (fault.isEmpty())
        calendar.Events.push_back(std::move(event));
    else
        calendar.UnreadableEvents.push_back({std::move(event), fault});
    return runsIntoNext;
}

/// A definition that cannot be read is skipped, as before: its remaining lines are then read as calendar lines.
void ReadTimeZone(ContentLineReader& reader, VCalendar& calendar)
{
    try {
        calendar.TimeZones.push_back(TimeZone::Read(reader));
    } catch (const ParseException&) {
        return;
    }
}

enum class CalendarEnd { Ended, RunsIntoNext };

/// Reads one VCALENDAR after its BEGIN line. A line that cannot be read outside the events is skipped and noted.
CalendarEnd ReadCalendar(ContentLineReader& reader, VCalendar& calendar)
{
    // The components other than events and definitions, whose lines are read here and ignored.
    QStringList open;
    // The last line, when it was an END that closes nothing.
    std::optional<QString> strayEnd;
    while (const auto next = reader.Next()) {
        const ContentLine& line = *next;
        strayEnd.reset();
        if (!IsWellFormed(line)) {
            calendar.SkippedLines += NoColonIn(line);
        } else if (line.Ends("VCALENDAR"_L1)) {
            return CalendarEnd::Ended;
        } else if (line.Begins("VCALENDAR"_L1) && open.isEmpty()) {
            calendar.SkippedLines += "END:VCALENDAR is missing before the next calendar";
            return CalendarEnd::RunsIntoNext;
        } else if (line.Begins("VEVENT"_L1)) {
            while (ReadEvent(reader, calendar))
                continue;
        } else if (line.Begins("VTIMEZONE"_L1)) {
            ReadTimeZone(reader, calendar);
        } else if (line.Is("BEGIN"_L1)) {
            open += line.RawValue().trimmed().toString().toUpper();
        } else if (line.Is("END"_L1)) {
            const QString component = line.RawValue().trimmed().toString().toUpper();
            const qsizetype closed = open.lastIndexOf(component);
            if (closed < 0)
                strayEnd = component;
            else
                open.resize(closed);
        } else if (line.Is("X-WR-CALNAME"_L1)) {
            calendar.CalName = line.RawValue().toString();
        } else if (line.Is("PRODID"_L1)) {
            calendar.ProdId = line.RawValue().toString();
        } else if (line.Is("VERSION"_L1)) {
            calendar.Version = line.RawValue().toString();
        } else if (line.Is("CALSCALE"_L1)) {
            calendar.CalScale = line.RawValue().toString();
        }
    }
    // A text cut off in transfer must change nothing, since what it lacks would be deleted. One that ends in an END
    // that closes nothing and is no cut-off END of what is open, such as END:VCALENDARD, is whole but for a slip.
    const auto isCutOffEnd = [&](const QString& component) { return component.startsWith(*strayEnd); };
    if (!strayEnd || isCutOffEnd("VCALENDAR") || std::ranges::any_of(open, isCutOffEnd))
        throw ParseException("Unexpected EOF");
    calendar.SkippedLines += "The calendar ends without END:VCALENDAR";
    return CalendarEnd::Ended;
}

} // namespace

VCalendar iCalendarParser::Parse(QStringView text)
{
    ContentLineReader reader(text);
    const ContentLine first = reader.Expect();
    if (!IsWellFormed(first))
        throw ParseException(NoColonIn(first));
    if (!first.Begins("VCALENDAR"_L1)) {
        throw ParseException(
            QString("Unknown property %1:%2, expected BEGIN:VCALENDAR")
                .arg(first.Name().left(kQuotedLength).toString().toUpper(), first.RawValue().left(kQuotedLength)));
    }

    VCalendar calendar;
    // Growing by steps would take longer than all the reading.
    calendar.Events.reserve(size_t(text.count(u"BEGIN:VEVENT")));
    // A stream may hold several calendars (RFC 5545, 3.4). Their events make one, whose name and the like come from
    // the first calendar that gives them; what stands between calendars is no part of any.
    for (std::optional<ContentLine> line = first; line; line = reader.Next()) {
        if (!line->Begins("VCALENDAR"_L1))
            continue;
        constexpr std::array kHeading{&VCalendar::ProdId, &VCalendar::Version, &VCalendar::CalName,
                                      &VCalendar::CalScale};
        std::array<QString, kHeading.size()> earlier;
        for (size_t i = 0; i < kHeading.size(); ++i)
            earlier[i] = calendar.*kHeading[i];
        while (ReadCalendar(reader, calendar) == CalendarEnd::RunsIntoNext)
            continue;
        for (size_t i = 0; i < kHeading.size(); ++i) {
            if (!earlier[i].isEmpty())
                calendar.*kHeading[i] = earlier[i];
        }
    }
    if (const auto unknown = UnknownZones(calendar.TimeZones); !unknown.empty()) {
        for (VEvent& event : calendar.Events)
            event.TimeZones = NamedIn(event.ZoneIds(), unknown);
    }
    return calendar;
}

VCalendar iCalendarParser::ParseBytes(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder(bytes);
    return Parse(text);
}

} // namespace Brevant::ICal

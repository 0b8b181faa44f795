#include "formats/icalendar/Serializer.h"

#include "common/serialization/Serializers.h"
#include "formats/lines/ParseException.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant::ICal {
namespace {

QString InCalendar(const QString& lines)
{
    return QString("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Morvane//Quillon//EN\n" + lines + "END:VCALENDAR\n")
        .replace("\n", "\r\n");
}

Event ReadEvent(const QString& lines)
{
    return Serializer::Deserialize(InCalendar("BEGIN:VEVENT\n" + lines + "\nEND:VEVENT\n")).at(0).Events.at(0);
}

struct SerializerTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Amsterdam", "2024-03-01 13:00"};
};

TEST_F(SerializerTest, WritesANewEvent)
{
    Event event;
    event.UID = "id";
    event.Summary = "Team meeting";
    event.Location = "";
    event.Description = "Agenda; bring the report, please";
    event.Start = NewCalendarDateTime(At("2024-03-15 09:30"), false, "America/New_York");
    event.End = NewCalendarDateTime(At("2024-03-15 10:30"), false, std::nullopt);
    event.Attendees = {Contact::NewAttendee("a@x", "\"A\",\"B\"")};
    event.Alarms = {Alarm::NewReminder(15)};
    event.LastModified = DateTime(1700, 1, 1);
    event.CategoryID = 103;
    event.Stamp();
    Calendar calendar;
    calendar.Events = {event};

    EXPECT_EQ(Serializer::Serialize(calendar), InCalendar(R"(BEGIN:VEVENT
UID:id
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;CN="A
 ,B":mailto:a@x
DESCRIPTION:Agenda\; bring the report\, please
DTSTART;TZID=America/New_York:20240315T043000
DTEND:20240315T093000Z
DTSTAMP:20240301T120000Z
LOCATION:
SUMMARY:Team meeting
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Reminder
TRIGGER;VALUE=DURATION:-PT15M
END:VALARM
X-QUILO-CATEGORYID:103
END:VEVENT
)"));
}

TEST_F(SerializerTest, WritesBackWhatItReadAlsoAfterStoringIt)
{
    const QString text = InCalendar(R"(METHOD:PUBLISH
BEGIN:VTIMEZONE
TZID:Odd
BEGIN:STANDARD
TZNAME:O
DTSTART:19701025T030000
RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10
TZOFFSETFROM:+0100
TZOFFSETTO:-0530
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
UID:one
ATTENDEE;CN="Doe, J";RSVP=TRUE;MEMBER="mailto:a","mailto:b":mailto:j@x
ATTENDEE;SENT-BY="mailto:s@x";EMAIL=r@x;x-low=1:urn:uuid:5
DTSTART:20240315T093000
DTEND:20240315T103000Z
LAST-MODIFIED:20240301T120000Z
LOCATION;ALTREP="http://x/a;b";language=de:Halle\, 2
ORGANIZER:mailto:o@x
SEQUENCE:4
STATUS:NEEDS-ACTION
SUMMARY;LANGUAGE=en-US: Spaced\, out 
RRULE:FREQ=WEEKLY;BYDAY=MO,WE
EXDATE;TZID="(UTC+01:00) X":20240318T093000
CATEGORIES:a,b
GEO:1.5;2.5
X-NOTE;lang=en:one\ntwo\, three
BEGIN:VLOCATION
UID:place
SUMMARY:Hall
END:VLOCATION
BEGIN:VALARM
ACTION:EMAIL
DESCRIPTION:Mail
TRIGGER;RELATED=END;VALUE=DURATION:PT5M
BEGIN:X-INNER
DESCRIPTION:Inner
END:X-INNER
END:VALARM
BEGIN:VALARM
TRIGGER;VALUE=DATE-TIME:20240315T080000Z
END:VALARM
END:VEVENT
)");
    Calendar calendar = Serializer::Deserialize(text).at(0);
    Event& event = calendar.Events.at(0);
    EXPECT_EQ(event.Attendees.at(0).Email, "j@x");

    event = Serializers::DeserializeXml<Event>(Serializers::SerializeXml(event));
    const ScopedClock elsewhere("Asia/Tokyo");
    EXPECT_EQ(Serializer::Serialize(calendar), text);
}

TEST_F(SerializerTest, SettlesStartAndEnd)
{
    const struct
    {
        const char *Lines, *Start, *End;
        bool IsAllDay = false;
    } cases[] = {
        {"DTSTART:20240315T083000Z", "2024-03-15 09:30", "2024-03-15 09:30"},
        {"DTSTART:20240315T083000\nDURATION:+PT1H30M", "2024-03-15 08:30", "2024-03-15 10:00"},
        {"dtstart;tzid=America/New_York:20240315T083000\nDURATION:PT1H", "2024-03-15 13:30", "2024-03-15 14:30"},
        {"DTSTART;TZID=America/New_York:20240315T083000Z", "2024-03-15 09:30", "2024-03-15 09:30"},
        {"DTSTART;value=date;TZID=Asia/Tokyo:20240315", "2024-03-15", "2024-03-16", true},
        {"DTSTART;VALUE=DATE:20240315\nDTEND;VALUE=DATE:20240315", "2024-03-15", "2024-03-16", true},
        {"DTSTART;VALUE=DATE:20240315\nDURATION:PT1H", "2024-03-15", "2024-03-16", true},
        {"DTSTART;VALUE=DATE:20240315\nDURATION:P2DT12H", "2024-03-15", "2024-03-17", true},
    };
    for (const auto& c : cases) {
        const Event event = ReadEvent(c.Lines);
        EXPECT_EQ(event.Start.ToLocal(), At(c.Start)) << c.Lines;
        EXPECT_EQ(event.End.ToLocal(), At(c.End)) << c.Lines;
        EXPECT_EQ(event.IsAllDay, c.IsAllDay) << c.Lines;
    }
}

TEST_F(SerializerTest, KeepsPeriodsAsTheyCameAndGivesThemAsOccurrences)
{
    const QString period = "RDATE;VALUE=PERIOD;TZID=Europe/Paris:20270110T090000/PT2H";
    Calendar calendar;
    calendar.Events.push_back(ReadEvent("DTSTART:20270105T090000Z\n" + period));
    const Event& event = calendar.Events[0];
    EXPECT_TRUE(event.IsSeries());
    EXPECT_EQ(event.GetRecurrenceLines(), QStringList(period));
    EXPECT_EQ(event.ZoneIds(), QStringList("Europe/Paris"));
    EXPECT_THAT(Serializer::Serialize(calendar).toStdString(), testing::HasSubstr(period.toStdString() + "\r\n"));
}

TEST_F(SerializerTest, TellsAnEventThatExcludesItsOnlyStart)
{
    const std::pair<const char*, bool> cases[] = {
        {"DTSTART:20270105T090000Z\nEXDATE:20270106T090000Z", false},
        {"DTSTART:20270105T090000Z\nEXDATE:20270106T090000Z,20270105T090000Z", true},
        {"DTSTART;TZID=Europe/Amsterdam:20270105T100000\nEXDATE:20270105T090000Z", true},
        {"DTSTART;VALUE=DATE:20270105\nEXDATE;VALUE=DATE:20270105", true},
        {"DTSTART:20270105T090000Z\nRRULE:FREQ=DAILY\nEXDATE:20270105T090000Z", false},
    };
    for (const auto& [lines, excludes] : cases) {
        const Event event = ReadEvent(lines);
        EXPECT_EQ(event.ExcludesItsStart(), excludes) << lines;
        EXPECT_EQ(event.IsSeries(), QString(lines).contains("RRULE")) << lines;
    }
}

TEST_F(SerializerTest, EndsACalendarAtTheEndOfTheText)
{
    for (const char* end : {"END:VCALENDARD\n", "", "X-BROKEN-CALPROP;A=B\n"}) {
        const CalendarCollection calendars = Serializer::Deserialize(
            QString("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270105T090000Z\nEND:VEVENT\n") + end);
        EXPECT_EQ(calendars.at(0).Events.size(), 1u) << end;
    }
}

TEST_F(SerializerTest, LeavesOutValuesThatMeanNothing)
{
    const Event event = ReadEvent("DTSTART:20240315T083000\nSTATUS:MAYBE\nSEQUENCE:x\nLAST-MODIFIED:20249999T000000Z");
    EXPECT_FALSE(event.Status || event.Sequence || event.LastModified);
}

TEST_F(SerializerTest, TakesAnEmptyRuleForNone)
{
    Calendar calendar;
    calendar.Events.push_back(ReadEvent("DTSTART:20240315T083000Z\nRRULE:"));
    EXPECT_FALSE(calendar.Events[0].IsSeries());
    EXPECT_THAT(Serializer::Serialize(calendar).toStdString(), testing::Not(testing::HasSubstr("RRULE")));
}

TEST_F(SerializerTest, WritesNoOffsetThatItCouldNotRead)
{
    const QString zone = "BEGIN:VTIMEZONE\nTZID:Z\nBEGIN:STANDARD\nDTSTART:18500101T000000\n%1TZOFFSETTO:+0100\n"
                         "END:STANDARD\nEND:VTIMEZONE\n";
    for (const QString unreadable : {"-10037", "+5744", "+9999"}) {
        const Calendar calendar =
            Serializer::Deserialize(InCalendar(zone.arg("TZOFFSETFROM:" + unreadable + "\n"))).at(0);
        EXPECT_FALSE(calendar.TimeZones.at(0).Details.at(0).OffsetFrom) << unreadable.toStdString();
        EXPECT_EQ(Serializer::Serialize(calendar), InCalendar(zone.arg(""))) << unreadable.toStdString();
    }
}

TEST_F(SerializerTest, RefusesWhatItCannotRead)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SUMMARY:x", "Event Start NULL"},
        {"DTSTART:20240230T083000", "Error parsing datetime string 20240230T083000"},
        {"SUMMARY:x\\", "Unterminated escape sequence"},
        {"EXDATE;VALUE=DATE:20240315\nEXDATE:20240316T083000",
         "Different datetime time/date type in CalendarDateTimes"},
        {"DTSTART:20240315T083000\nBEGIN:X-OPEN", "Unexpected END:VEVENT"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { ReadEvent(c.first); }, testing::ThrowsMessage<ParseException>(testing::StrEq(c.second)));
    EXPECT_THROW(Serializer::Deserialize(u"BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20240315T083000\n"), ParseException);
}

} // namespace
} // namespace Brevant::ICal

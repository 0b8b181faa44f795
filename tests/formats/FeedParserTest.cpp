#include "formats/feed/iCalendarParser.h"
#include "formats/lines/ParseException.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <QStringEncoder>

namespace Brevant::ICal {
namespace {

struct FeedParserTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin"};
};

const QString kFeed = R"x(begin:vcalendar
X-WR-CALNAME:Fêtes
BEGIN:VTIMEZONE
BEGIN:STANDARD
DTSTART:19700101T000000
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
UID:a
SUMMARY:Room 4\, C:\temp\;\nfloor \\n
ORGANIZER;CN="Doe; John":mailto:j@x

DTSTART;TZID="America/New_York":20240315T100000
DURATION:PT1H30M
EXDATE:20240322T140000Z
RRULE:FREQ=WEEKLY
BEGIN:VALARM
SUMMARY:Not the event's
END:VALARM
END:VEVENT
BEGIN:VEVENT
UID:broken
a line that lost its fold
END:VEVENT
BEGIN:VEVENT
UID:endless
BEGIN:VEVENT
DTSTART;TZID="(UTC+01:00) Nowhere":20240315T100000
END:VEVENT
END:VCALENDAR
ignored)x";

TEST_F(FeedParserTest, ReadsEventsAndSetsBrokenOnesAside)
{
    const VCalendar feed = iCalendarParser::Parse(kFeed);
    EXPECT_EQ(feed.CalName, "Fêtes");
    ASSERT_EQ(feed.Events.size(), 2u);

    const VEvent& series = feed.Events[0];
    EXPECT_EQ(series.Summary, "Room 4, C:\\temp;\r\nfloor \\n");
    EXPECT_EQ(series.GetStartDateTime(), At("2024-03-15 15:00"));
    EXPECT_EQ(series.GetEndDateTime(), At("2024-03-15 16:30"));
    EXPECT_EQ(series.GetRecurrenceLines(), QStringList({"RRULE:FREQ=WEEKLY", "EXDATE:20240322T140000Z"}));

    EXPECT_EQ(feed.Events[1].GetStartDateTime(), At("2024-03-15 10:00")) << "an unknown zone is the device's";
    EXPECT_EQ(feed.Events[1].GetEndDateTime(), At("2024-03-15 10:00")) << "a time without an end is a moment";

    ASSERT_EQ(feed.UnreadableEvents.size(), 2u);
    EXPECT_EQ(feed.UnreadableEvents[0].Event.UID, "broken");
    EXPECT_EQ(feed.UnreadableEvents[0].Reason, "No ':' found in line: a line that lost its fold");
    EXPECT_EQ(feed.UnreadableEvents[1].Event.UID, "endless");
}

TEST_F(FeedParserTest, FollowsAByteOrderMark)
{
    for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        EXPECT_EQ(iCalendarParser::ParseBytes(encoder(kFeed)).CalName, "Fêtes");
    }
}

TEST_F(FeedParserTest, RefusesAllThatIsNotAWholeCalendar)
{
    const std::pair<QString, const char*> cases[] = {
        {"", "Unexpected EOF"},
        {"BEGIN:VTODO", "Unknown property BEGIN:VTODO, expected BEGIN:VCALENDAR"},
        {"<html>", "No ':' found in line: <html>"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { iCalendarParser::Parse(c.first); },
                    testing::ThrowsMessage<ParseException>(testing::StrEq(c.second)));
    for (qsizetype length = 0; length < kFeed.indexOf("\nignored"); ++length)
        EXPECT_THROW(iCalendarParser::Parse(kFeed.first(length)), ParseException) << length;
    for (const char* cutOff : {"END:VCALEND", "BEGIN:VTODO\nEND:VTO", "BEGIN:VTODO\nEND:", "X-WR-CALNAME:A\nEND"}) {
        EXPECT_THAT([&] { iCalendarParser::Parse("BEGIN:VCALENDAR\n" + QString(cutOff)); },
                    testing::ThrowsMessage<ParseException>(testing::StrEq("Unexpected EOF")))
            << cutOff;
    }
}

const QString kEvent = "BEGIN:VEVENT\nUID:%1\nDTSTART;VALUE=DATE:20270105\nEND:VEVENT\n";

QStringList UIDsOf(const VCalendar& feed)
{
    QStringList uids;
    for (const VEvent& event : feed.Events)
        uids += event.UID;
    return uids;
}

TEST_F(FeedParserTest, ReadsEveryCalendarOfAStream)
{
    const VCalendar feed = iCalendarParser::Parse("BEGIN:VCALENDAR\nPRODID:first\n" + kEvent.arg("2027") +
                                                  "END:VCALENDAR\n\nBEGIN:VCALENDAR\nPRODID:second\n"
                                                  "X-WR-CALNAME:Holidays\n" +
                                                  kEvent.arg("2028") + "END:VCALENDAR\nBEGIN:VCALENDAR\n" +
                                                  kEvent.arg("2029") + kEvent.arg("2030") + "END:VCALENDAR\n");
    EXPECT_EQ(UIDsOf(feed), QStringList({"2027", "2028", "2029", "2030"}));
    EXPECT_EQ(feed.ProdId, "first");
    EXPECT_EQ(feed.CalName, "Holidays") << "the first calendar has none";
    EXPECT_TRUE(feed.SkippedLines.isEmpty());
}

TEST_F(FeedParserTest, SkipsWhatItCannotReadOutsideTheEventsAndKeepsEveryEvent)
{
    const std::pair<QString, QStringList> cases[] = {
        {"X-BROKEN-CALPROP;A=B\n" + kEvent.arg("b") + "END:VCALENDAR", {"No ':' found in line: X-BROKEN-CALPROP;A=B"}},
        {"BEGIN:VFREEBUSY\nORGANIZER;CN=A\nEND:VFREEBUSY\n" + kEvent.arg("b") + "END:VCALENDAR",
         {"No ':' found in line: ORGANIZER;CN=A"}},
        {kEvent.arg("b") + "END:VCALENDARD", {"The calendar ends without END:VCALENDAR"}},
        {"BEGIN:VTODO\n" + kEvent.arg("b") + "END:VCALENDARD\n", {"The calendar ends without END:VCALENDAR"}},
        {kEvent.arg("b") + "NO COLON\nEND:VCALENDAR\nBEGIN:VCALENDAR\n" + kEvent.arg("c") + "END:VCALENDER",
         {"No ':' found in line: NO COLON", "The calendar ends without END:VCALENDAR"}},
        {kEvent.arg("b") + "BEGIN:VCALENDAR\n" + kEvent.arg("c") + "END:VCALENDAR",
         {"END:VCALENDAR is missing before the next calendar"}},
    };
    for (const auto& [lines, skipped] : cases) {
        SCOPED_TRACE(lines.toStdString());
        const VCalendar feed = iCalendarParser::Parse("BEGIN:VCALENDAR\n" + kEvent.arg("a") + lines);
        EXPECT_EQ(UIDsOf(feed).first(2), QStringList({"a", "b"}));
        EXPECT_EQ(feed.SkippedLines, skipped);
        EXPECT_TRUE(feed.UnreadableEvents.empty());
    }
}

TEST_F(FeedParserTest, SaysWhichRulesOfAnEventAreNotFollowed)
{
    const VCalendar feed = iCalendarParser::Parse(QStringLiteral(
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270105T090000Z\nRRULE:FREQ=DAILY;COUNT=10\n"
        "RRULE:FREQ=WEEKLY;BYDAY=SA;COUNT=3\nUID:a\nEND:VEVENT\nBEGIN:VEVENT\nUID:b\nDTSTART:20270105T090000Z\n"
        "RRULE:FREQ=MONTHLY;BYDAY=TU;COUNT=5\nEXRULE:FREQ=MONTHLY;BYDAY=1TU\nEND:VEVENT\nBEGIN:VEVENT\nUID:c\n"
        "DTSTART:20270105T090000Z\nRRULE:\nRRULE:FREQ=DAILY\nEND:VEVENT\nEND:VCALENDAR\n"));
    EXPECT_EQ(UIDsOf(feed), QStringList({"a", "b", "c"}));
    EXPECT_EQ(feed.Events[0].RRuleLine, "RRULE:FREQ=WEEKLY;BYDAY=SA;COUNT=3");
    EXPECT_EQ(feed.SkippedLines, QStringList({"Only the last RRULE of the event a is followed",
                                              "The EXRULE of the event b is not followed"}));
}

TEST_F(FeedParserTest, EndsAnEventWithoutEndAfterItsDayOrAtItsTime)
{
    const std::pair<const char*, const char*> cases[] = {
        {"DTSTART;VALUE=DATE:20270105", "2027-01-06 00:00"},
        {"DTSTART:20270105", "2027-01-06 00:00"},
        {"DTSTART:20270105T090000Z", "2027-01-05 10:00"},
        {"DTSTART;TZID=Europe/Berlin:20270105T090000", "2027-01-05 09:00"},
        {"DTSTART:20270105T090000Z\nDURATION:PT1H", "2027-01-05 11:00"},
    };
    for (const auto& [lines, end] : cases) {
        const VCalendar feed =
            iCalendarParser::Parse(QString("BEGIN:VCALENDAR\nBEGIN:VEVENT\n%1\nEND:VEVENT\nEND:VCALENDAR").arg(lines));
        EXPECT_EQ(feed.Events.at(0).GetEndDateTime(), At(end)) << lines;
    }
}

} // namespace
} // namespace Brevant::ICal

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
    EXPECT_EQ(feed.Events[1].GetEndDateTime(), At("2024-03-16 10:00"));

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
        {"BEGIN:VTODO", "Unknow property BEGIN:VTODO, expected BEGIN:VCALENDAR"},
        {"<html>", "No ':' found in line: <html>"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { iCalendarParser::Parse(c.first); },
                    testing::ThrowsMessage<ParseException>(testing::StrEq(c.second)));
    for (qsizetype length = 0; length < kFeed.indexOf("\nignored"); ++length)
        EXPECT_THROW(iCalendarParser::Parse(kFeed.first(length)), ParseException) << length;
}

} // namespace
} // namespace Brevant::ICal

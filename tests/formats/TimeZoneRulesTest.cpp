#include "formats/icalendar/TimeZoneRules.h"

#include "common/serialization/Serializers.h"
#include "common/time/TimeZoneHelper.h"
#include "common/time/Zone.h"
#include "formats/feed/iCalendarParser.h"
#include "formats/icalendar/Serializer.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant::ICal {
namespace {

/// Berlin's rules as a program writes them for a zone that the user has adjusted, under a name of its own.
QString BerlinAs(const QString& tzid)
{
    return R"(BEGIN:VTIMEZONE
TZID:)" + tzid +
           R"(
BEGIN:STANDARD
DTSTART:16010101T030000
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=10
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:16010101T020000
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=3
END:DAYLIGHT
END:VTIMEZONE
)";
}

/// New York before and after 2007, with the older way of naming the first Sunday of April.
constexpr auto kOldEastern = R"(BEGIN:VTIMEZONE
TZID:Old Eastern
BEGIN:STANDARD
DTSTART:19671029T020000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU;UNTIL=20061029T060000Z
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:19870405T020000
RRULE:FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=1,2,3,4,5,6,7;BYDAY=SU;UNTIL=20060402T070000Z
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
END:DAYLIGHT
BEGIN:DAYLIGHT
DTSTART:20070311T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
END:DAYLIGHT
BEGIN:STANDARD
DTSTART:20071104T020000
RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
END:STANDARD
END:VTIMEZONE
)";

/// Rules that no zone keeps: one that is not yearly, and one that changes every day of three centuries.
constexpr auto kUnzonelike = R"(BEGIN:VTIMEZONE
TZID:Monthly
BEGIN:STANDARD
DTSTART:20000101T000000
RRULE:FREQ=MONTHLY
TZOFFSETFROM:+0000
TZOFFSETTO:+0300
END:STANDARD
END:VTIMEZONE
BEGIN:VTIMEZONE
TZID:Daily
BEGIN:STANDARD
DTSTART:19000101T000000
RRULE:FREQ=YEARLY;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12;BYDAY=SU,MO,TU,WE,TH,FR,SA
TZOFFSETFROM:+0000
TZOFFSETTO:+0300
END:STANDARD
END:VTIMEZONE
)";

QString Calendar(const QString& zones, const QString& start)
{
    return QString("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + zones + "BEGIN:VEVENT\r\nUID:e\r\nDTSTART;TZID=" + start +
                   "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .replace("\r\n", "\n");
}

struct TimeZoneRulesTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"America/New_York", "2027-01-01 12:00"};
};

TEST_F(TimeZoneRulesTest, ConvertsAZoneThatOnlyTheCalendarDefinesByItsRules)
{
    const QString zones = BerlinAs("Customized Time Zone") + BerlinAs("(UTC+01:00) Amsterdam\\, Berlin\\, Rome") +
                          BerlinAs("Europe/Berlin").replace("+0100", "+0500") + kUnzonelike +
                          BerlinAs("Notes").replace(";BYMONTH=", ";BYMINUTE=0;BYHOUR=2;BYMONTH=");
    const struct
    {
        const char *Start, *Local;
    } cases[] = {
        {"Customized Time Zone:20270708T100000", "2027-07-08 04:00"},
        {"Customized Time Zone:20270115T100000", "2027-01-15 04:00"},
        // New York has summer time from 14 March, Berlin from 28 March.
        {"Customized Time Zone:20270320T100000", "2027-03-20 05:00"},
        {"\"(UTC+01:00) Amsterdam, Berlin, Rome\":20270708T100000", "2027-07-08 04:00"},
        {"Notes:20270708T100000", "2027-07-08 04:00"},
        // Names that the system knows keep its rules, whatever the calendar says.
        {"Europe/Berlin:20270115T100000", "2027-01-15 04:00"},
        {"W. Europe Standard Time:20270708T100000", "2027-07-08 04:00"},
        // Without a definition that can be followed, the time stays as it is written.
        {"Monthly:20270708T100000", "2027-07-08 10:00"},
        {"Daily:20270708T100000", "2027-07-08 10:00"},
        {"Mars/Olympus:20270708T100000", "2027-07-08 10:00"},
    };
    for (const auto& c : cases) {
        const QString text = Calendar(zones, c.Start);
        Event event = Serializer::Deserialize(text).at(0).Events.at(0);
        EXPECT_EQ(event.Start.ToLocal(event.TimeZones), At(c.Local)) << c.Start;
        event = Serializers::DeserializeXml<Event>(Serializers::SerializeXml(event));
        EXPECT_EQ(event.Start.ToLocal(event.TimeZones), At(c.Local)) << c.Start << " once stored";

        VEvent feedEvent = iCalendarParser::Parse(text).Events.at(0);
        EXPECT_EQ(feedEvent.GetStartDateTime(), At(c.Local)) << c.Start << " in a feed";
        feedEvent = Serializers::DeserializeXml<VEvent>(Serializers::SerializeXml(feedEvent));
        EXPECT_EQ(feedEvent.GetStartDateTime(), At(c.Local)) << c.Start << " in a stored feed";
    }
}

TEST_F(TimeZoneRulesTest, FollowsRulesThatChangeOverTheYears)
{
    const Zone* zone = DefinedZone("Old Eastern", {TimeZone::Parse(kOldEastern)});
    ASSERT_TRUE(zone);
    const std::pair<const char*, int> cases[] = {
        {"2006-03-13 12:00Z", -5}, {"2006-04-03 12:00Z", -4}, {"2006-10-30 12:00Z", -5}, {"2007-03-12 12:00Z", -4},
        {"2007-10-30 12:00Z", -4}, {"2007-11-05 12:00Z", -5}, {"1960-07-01 12:00Z", -4}, {"2150-07-01 12:00Z", -4},
    };
    for (const auto& [utc, hours] : cases)
        EXPECT_EQ(zone->OffsetAt(At(utc)), TimeSpan::FromHours(hours)) << utc;
}

TEST_F(TimeZoneRulesTest, LooksAtEachDayOnceAndAtNoMoreDaysThanZonesNeed)
{
    // A rule that names its month thousands of times is still Berlin's.
    QString months = "10";
    for (int i = 0; i < 20'000; ++i)
        months += ",10";
    const Zone* repeated =
        DefinedZone("Repeated", {TimeZone::Parse(BerlinAs("Repeated").replace("BYMONTH=10", "BYMONTH=" + months))});
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->OffsetAt(At("2027-07-01 12:00Z")), TimeSpan::FromHours(2));
    EXPECT_EQ(repeated->OffsetAt(At("2027-11-01 12:00Z")), TimeSpan::FromHours(1));

    // Each of these blocks looks at every day from the year 1 on for a change that never comes, and only after them
    // come rules that could be followed.
    QString costly = BerlinAs("Costly");
    for (int i = 0; i < 190; ++i) {
        costly.replace("TZID:Costly\n", "TZID:Costly\nBEGIN:STANDARD\nDTSTART:00010101T000000\n"
                                        "RRULE:FREQ=YEARLY;COUNT=1;BYMONTHDAY=31;BYDAY=1MO\n"
                                        "TZOFFSETFROM:+0100\nTZOFFSETTO:+0300\nEND:STANDARD\n");
    }
    EXPECT_FALSE(DefinedZone("Costly", {TimeZone::Parse(costly)}));
}

TEST_F(TimeZoneRulesTest, WritesAndReadsTimesByTheRules)
{
    const std::vector zones{TimeZone::Parse(BerlinAs("Customized Time Zone"))};
    const CalendarDateTime written = NewCalendarDateTime(At("2027-03-20 05:00"), false, "Customized Time Zone", zones);
    EXPECT_EQ(written.FormatValue(), "20270320T100000");
    EXPECT_EQ(written.ToLocal(zones), At("2027-03-20 05:00"));
    EXPECT_EQ(written.InSameForm(At("2027-07-08 04:00"), zones).FormatValue(), "20270708T100000");
}

TEST_F(TimeZoneRulesTest, KeepsTheDefinitionsOfTheZonesThatAnEventNames)
{
    const QString zones = BerlinAs("Customized Time Zone").replace("BEGIN:STANDARD", "begin:Standard") +
                          BerlinAs("Other") + BerlinAs("Europe/Berlin");
    const Event custom =
        Serializer::Deserialize(Calendar(zones, "Customized Time Zone:20270708T100000")).at(0).Events.at(0);
    ASSERT_EQ(custom.TimeZones.size(), 1u);
    EXPECT_EQ(custom.TimeZones[0].TZID, "Customized Time Zone");
    EXPECT_EQ(Serializers::DeserializeXml<Event>(Serializers::SerializeXml(custom)), custom) << "stored as read";
    const Event berlin = Serializer::Deserialize(Calendar(zones, "Europe/Berlin:20270708T100000")).at(0).Events.at(0);
    ASSERT_EQ(berlin.TimeZones.size(), 1u) << "a zone that the system knows as well";
    EXPECT_EQ(berlin.TimeZones[0].TZID, "Europe/Berlin");
    EXPECT_EQ(berlin.Start.ToLocal(berlin.TimeZones), At("2027-07-08 04:00"));
}

TEST(DescribeZone, WritesTheCurrentRulesOfTheSystem)
{
    EXPECT_EQ(DescribeZone("Europe/Berlin", 2024, 2024)->Text().replace("\r\n", "\n"), R"(BEGIN:VTIMEZONE
TZID:Europe/Berlin
BEGIN:STANDARD
TZNAME:CET
DTSTART:20231029T030000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
END:STANDARD
BEGIN:DAYLIGHT
TZNAME:CEST
DTSTART:20230326T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
END:DAYLIGHT
END:VTIMEZONE
)");
    EXPECT_EQ(DescribeZone("Asia/Kolkata", 2024, 2030)->Text().replace("\r\n", "\n"), R"(BEGIN:VTIMEZONE
TZID:Asia/Kolkata
BEGIN:STANDARD
TZNAME:IST
DTSTART:19700101T000000
TZOFFSETFROM:+0530
TZOFFSETTO:+0530
END:STANDARD
END:VTIMEZONE
)");
    // From 2024 to 2026 the changes also fall on the fourth and the fifth Sunday.
    EXPECT_EQ(DescribeZone("Europe/Berlin", 2025, 2025)->Details.at(0).Recurrences,
              QStringList{"FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"});
    const TimeZone newYork = *DescribeZone("US/Eastern", 2027, 2027);
    EXPECT_EQ(newYork.TZID, "US/Eastern");
    EXPECT_EQ(newYork.Details.at(0).Recurrences, QStringList{"FREQ=YEARLY;BYMONTH=11;BYDAY=1SU"});
    EXPECT_EQ(newYork.Details.at(1).Recurrences, QStringList{"FREQ=YEARLY;BYMONTH=3;BYDAY=2SU"});
    EXPECT_FALSE(DescribeZone("Mars/Olympus", 2024, 2024));
}

TEST(DescribeZone, GivesTheSystemsOffsetsAtEveryHourOfTheYearsAsked)
{
    const TemporaryHome home;
    // Casablanca leaves summer time for Ramadan, and Sao Paulo gave it up in 2019: neither keeps a yearly rule.
    for (const char* id : {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Pacific/Chatham", "Europe/Dublin",
                           "Asia/Kolkata", "Africa/Casablanca", "America/Sao_Paulo"}) {
        for (const auto& [firstYear, lastYear] : {std::pair(2018, 2020), std::pair(2026, 2026)}) {
            TimeZone definition = DescribeZone(id, firstYear, lastYear).value();
            definition.TZID = "Copy";
            const Zone* copy = DefinedZone("Copy", {definition});
            const Zone* system = TimeZoneHelper::FindTimeZone(id);
            ASSERT_TRUE(copy) << id;
            int wrongHours = 0;
            for (DateTime utc(firstYear, 1, 1, 0, 0, 0, DateTimeKind::Utc); utc.Year() <= lastYear;
                 utc = utc.AddHours(1))
                wrongHours += copy->OffsetAt(utc) != system->OffsetAt(utc);
            EXPECT_EQ(wrongHours, 0) << id << " in " << firstYear << " to " << lastYear << ":\n"
                                     << definition.Text().toStdString();
        }
    }
}

} // namespace
} // namespace Brevant::ICal

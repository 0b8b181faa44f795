#include "common/serialization/Serializers.h"
#include "common/time/CalendarConfiguration.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/lines/ParseException.h"
#include "model/recurrence/RecurrenceInfo.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using Helper = InternetCalendarRecurrenceHelper;
using DayType = RecurrenceDayOfWeekType;
using enum DayOfWeek;

struct RecurrenceHelperTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin"};
    /// A Friday.
    const DateTime start = At("2024-03-15 02:00");

    RecurrencePatternBase Read(const QString& rule) const
    {
        return Helper({"RRULE:" + rule}).GetRecurrencePattern(start);
    }
};

TEST_F(RecurrenceHelperTest, WritesEveryKindAndReadsItBack)
{
    const struct
    {
        RecurrencePatternBase Pattern;
        QString Rule;
        bool IsAllDay = false;
    } cases[] = {
        {RecurrencePatternDaily(1, {{At("2024-12-31"), {}}}), "FREQ=DAILY;UNTIL=20241231;INTERVAL=1", true},
        {RecurrencePatternDaily(3, {{At("2024-12-31 18:00"), {}}}), "FREQ=DAILY;UNTIL=20241231T170000Z;INTERVAL=3"},
        {RecurrencePatternWeekly(2, {{{}, 10}}, {Monday, Wednesday}, Monday),
         "FREQ=WEEKLY;COUNT=10;INTERVAL=2;BYDAY=MO,WE"},
        {RecurrencePatternWeekly(2, {}, {Monday, Sunday}, Sunday), "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;WKST=SU"},
        {RecurrencePatternAbsoluteMonthly(1, {}, 31, true), "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=31"},
        {RecurrencePatternRelativeMonthly(1, {}, DayType::Tuesday, 2), "FREQ=MONTHLY;INTERVAL=1;BYDAY=2TU"},
        {RecurrencePatternRelativeMonthly(1, {}, DayType::WeekendDay, 2),
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=SA,SU;BYSETPOS=2"},
        {RecurrencePatternRelativeMonthly(1, {}, DayType::Weekday, -1),
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=-1MO,-1TU,-1WE,-1TH,-1FR;BYSETPOS=-1"},
        {RecurrencePatternAbsoluteYearly(1, {}, 29, 2, true), "FREQ=YEARLY;INTERVAL=1;BYMONTHDAY=29;BYMONTH=2"},
        {RecurrencePatternRelativeYearly(2, {}, DayType::Sunday, -1, 5), "FREQ=YEARLY;INTERVAL=2;BYDAY=-1SU;BYMONTH=5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::GetRecurrenceListFromPattern(c.Pattern, c.IsAllDay), QStringList("RRULE:" + c.Rule));
        EXPECT_TRUE(Read(c.Rule) == c.Pattern) << c.Rule.toStdString();
    }
    EXPECT_THROW(Helper::GetRecurrenceRule(RecurrencePatternError(), false), Exception);
}

TEST_F(RecurrenceHelperTest, ReadsTheFormsOfOthers)
{
    const std::pair<QString, RecurrencePatternBase> cases[] = {
        {"FREQ=WEEKLY;WKST=SU", RecurrencePatternWeekly(1, {}, {Friday}, Sunday)},
        {"FREQ=DAILY;BYDAY=MO,TU", RecurrencePatternWeekly(1, {}, {Monday, Tuesday})},
        {"FREQ=DAILY;INTERVAL=1;BYDAY=MO, TU, WE, TH, FR",
         RecurrencePatternWeekly(1, {}, {Monday, Tuesday, Wednesday, Thursday, Friday})},
        {"FREQ=MONTHLY", RecurrencePatternAbsoluteMonthly(1, {}, 15, true)},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", RecurrencePatternRelativeMonthly(1, {}, DayType::Day, -1)},
        {"FREQ=MONTHLY;BYDAY=FR;BYSETPOS=3", RecurrencePatternRelativeMonthly(1, {}, DayType::Friday, 3)},
        {"FREQ=YEARLY", RecurrencePatternAbsoluteYearly(1, {}, 15, 3, true)},
        {"FREQ=MONTHLY;BYMONTH=6;BYMONTHDAY=2", RecurrencePatternAbsoluteYearly(1, {}, 2, 6, true)},
        {"freq=monthly;byday=-1fr", RecurrencePatternRelativeMonthly(1, {}, DayType::Friday, -1)},
        {"FREQ=DAILY;INTERVAL=0", RecurrencePatternError()},
    };
    for (const auto& [rule, pattern] : cases)
        EXPECT_TRUE(Read(rule) == pattern) << rule.toStdString();
    EXPECT_FALSE(home.ErrorReports().empty());
}

TEST_F(RecurrenceHelperTest, KeepsARuleThatNoOtherKindHoldsInFullAsItCame)
{
    const std::pair<QString, std::optional<RecurrencePatternEnding>> cases[] = {
        {"FREQ=DAILY;BYMONTH=1;COUNT=40", {{{}, 40}}},
        {"FREQ=DAILY;INTERVAL=2;BYDAY=MO", {}},
        {"FREQ=WEEKLY;BYMONTHDAY=1;UNTIL=20240401T000000Z", {{At("2024-04-01 02:00"), {}}}},
        {"FREQ=MONTHLY;BYDAY=TU;COUNT=3", {{{}, 3}}},
        {"FREQ=MONTHLY;BYDAY=-2TU", {}},
        {"FREQ=MONTHLY;BYDAY=5TU", {}},
        {"FREQ=MONTHLY;BYMONTHDAY=-3", {}},
        {"FREQ=MONTHLY;BYMONTHDAY=1,15", {}},
        {"FREQ=MONTHLY;BYDAY=1SU,-1SU", {}},
        {"FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13", {}},
        {"FREQ=MONTHLY;BYDAY=2MO;BYSETPOS=1", {}},
        {"FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=1", {}},
        {"FREQ=MONTHLY;BYDAY=1SA,1SU;BYSETPOS=1", {}},
        {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-2", {}},
        {"FREQ=MONTHLY;BYMONTHDAY=1;BYSETPOS=1", {}},
        {"FREQ=MONTHLY;INTERVAL=2;BYMONTH=3", {}},
        {"FREQ=YEARLY;BYMONTH=3;BYDAY=TH", {}},
        {"FREQ=YEARLY;BYMONTH=3,9", {}},
        {"FREQ=YEARLY;BYMONTHDAY=1", {}},
        {"FREQ=YEARLY;BYDAY=20MO", {}},
        {"FREQ=YEARLY;BYYEARDAY=100", {}},
        {"FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO", {}},
        {"FREQ=DAILY;BYHOUR=9,17", {}},
        {"FREQ=HOURLY;INTERVAL=6", {}},
        {"Freq=Minutely;Interval=30;Count=4;X-Origin=elsewhere", {{{}, 4}}},
    };
    for (const auto& [rule, ending] : cases) {
        const RecurrencePatternBase pattern = Read(rule);
        EXPECT_EQ(pattern, RecurrencePatternRule(rule, ending)) << rule.toStdString();
        EXPECT_EQ(Helper::GetRecurrenceRule(pattern, false), rule);
        EXPECT_FALSE(RecurrenceInfo(pattern).RecurrenceSupported);
    }
    EXPECT_TRUE(home.ErrorReports().empty());
}

TEST_F(RecurrenceHelperTest, ExpandsAReceivedRuleWithEveryPart)
{
    const DateTime first = At("2027-01-05");
    QStringList days;
    for (const DateTime day : Helper({"RRULE:FREQ=DAILY;BYMONTH=1;COUNT=40"})
                                  .GetRecurrencePattern(first)
                                  .ExpandRecurrenceStartDates(first, TimeSpan::FromDays(1), first, At("2029-01-01")))
        days << day.ToString("MM-dd");
    QStringList expected;
    for (int day = 5; day <= 31; ++day)
        expected << QString("01-%1").arg(day, 2, 10, QChar('0'));
    for (int day = 1; day <= 13; ++day)
        expected << QString("01-%1").arg(day, 2, 10, QChar('0'));
    EXPECT_EQ(days, expected);
}

TEST_F(RecurrenceHelperTest, GivesAReceivedRuleBackWithTheEndOfItsSeries)
{
    RecurrencePatternBase pattern = Read("FREQ=MONTHLY;COUNT=9;BYDAY=TU;X-A=1");
    pattern.Ending = RecurrencePatternEnding{.ByDate = At("2024-05-31 23:59")};
    EXPECT_EQ(Helper::GetRecurrenceRule(pattern, false), "FREQ=MONTHLY;BYDAY=TU;X-A=1;UNTIL=20240531T215900Z");
    pattern.Ending.reset();
    EXPECT_EQ(Helper::GetRecurrenceRule(pattern, true), "FREQ=MONTHLY;BYDAY=TU;X-A=1");
}

TEST_F(RecurrenceHelperTest, TakesWhatARuleLeavesOpenFromItsOwnClock)
{
    EXPECT_THAT(Helper({"RRULE:FREQ=WEEKLY"}).GetRecurrencePattern(start, "America/New_York").DaysOfWeek,
                testing::ElementsAre(Thursday));
}

TEST_F(RecurrenceHelperTest, StartsEvenARuleThatEndsBeforeItsStart)
{
    const std::pair<QString, DateTime> cases[] = {
        {"FREQ=DAILY;UNTIL=20240301T000000Z", start},
        {"FREQ=WEEKLY;BYDAY=FR;UNTIL=20240315T010000Z", start},
        {"FREQ=MONTHLY;UNTIL=20240314", At("2024-03-15")},
    };
    for (const auto& [rule, first] : cases) {
        const auto pattern = Helper({"RRULE:" + rule}).GetRecurrencePattern(first);
        const TimeSpan hour = TimeSpan::FromHours(1);
        EXPECT_THAT(pattern.ExpandRecurrenceStartDates(first, hour, At("2024-01-01"), At("2025-01-01")),
                    testing::ElementsAre(first))
            << rule.toStdString();
        EXPECT_EQ(pattern.GetRecurrenceEndDate(first, hour), first + hour) << rule.toStdString();
    }
}

/// The starts that python3-dateutil's rrulestr gives each set of lines, with these starts, up to the end of 2027.
TEST_F(RecurrenceHelperTest, ExpandsWhatOthersWriteAsDateutilDoes)
{
    CalendarConfiguration::SetFirstDayOfWeek(Sunday);
    const struct
    {
        QStringList Lines;
        const char* Start;
        std::vector<const char*> Starts;
    } cases[] = {
        // Without WKST a rule's weeks begin on Monday, whatever the user's setting.
        {{"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;COUNT=4"},
         "2027-01-03 09:00",
         {"2027-01-03 09:00", "2027-01-11 09:00", "2027-01-17 09:00", "2027-01-25 09:00"}},
        {{"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;WKST=SU;COUNT=4"},
         "2027-01-03 09:00",
         {"2027-01-03 09:00", "2027-01-04 09:00", "2027-01-17 09:00", "2027-01-18 09:00"}},
        // Spaces after the commas of a list.
        {{"RRULE:FREQ=WEEKLY;BYDAY=MO, TU, WE, TH, FR;COUNT=6"},
         "2027-01-05 09:00",
         {"2027-01-05 09:00", "2027-01-06 09:00", "2027-01-07 09:00", "2027-01-08 09:00", "2027-01-11 09:00",
          "2027-01-12 09:00"}},
        {{"RRULE:FREQ=MONTHLY;BYMONTHDAY=1, 15;COUNT=3"},
         "2027-01-01 09:00",
         {"2027-01-01 09:00", "2027-01-15 09:00", "2027-02-01 09:00"}},
    };
    for (const auto& c : cases) {
        const DateTime first = At(c.Start);
        const RecurrencePatternBase pattern = Helper(c.Lines).GetRecurrencePattern(first);
        std::vector<DateTime> expected;
        for (const char* day : c.Starts)
            expected.push_back(At(day));
        EXPECT_EQ(pattern.ExpandRecurrenceStartDates(first, TimeSpan::FromHours(1), first, At("2028-01-01")), expected)
            << c.Lines.join(u' ').toStdString();
    }
}

TEST_F(RecurrenceHelperTest, WritesTheFirstDayOfTheWeekWhereItChangesTheWeeks)
{
    CalendarConfiguration::SetFirstDayOfWeek(Sunday);
    const RecurrencePatternBase made = RecurrencePatternWeekly(2, {}, {Monday, Sunday});
    const QString rule = Helper::GetRecurrenceRule(made, false);
    EXPECT_EQ(rule, "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;WKST=SU");
    const RecurrencePatternBase read = Read(rule);
    EXPECT_EQ(read.GetFirstDayOfWeek(), Sunday);
    const DateTime first = At("2027-01-03 09:00");
    const TimeSpan hour = TimeSpan::FromHours(1);
    EXPECT_EQ(read.ExpandRecurrenceStartDates(first, hour, first, At("2027-02-01")),
              made.ExpandRecurrenceStartDates(first, hour, first, At("2027-02-01")));

    // Where the first day changes nothing, none is written.
    EXPECT_EQ(Helper::GetRecurrenceRule(RecurrencePatternWeekly(1, {}, {Monday, Sunday}), false),
              "FREQ=WEEKLY;INTERVAL=1;BYDAY=MO,SU");
    EXPECT_EQ(Helper::GetRecurrenceRule(RecurrencePatternWeekly(2, {}, {Sunday}), false),
              "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU");
    // A received rule keeps its Monday when stored and goes back as it came.
    const auto stored = [](const RecurrencePatternBase& pattern) {
        const QString xml = Serializers::SerializeXml(RecurrenceInfo(pattern), "RecurrenceInfo");
        return std::pair(xml, *Serializers::DeserializeXml<RecurrenceInfo>(xml).Pattern);
    };
    const auto [receivedXml, received] = stored(Read("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU"));
    EXPECT_EQ(Helper::GetRecurrenceRule(received, false), "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU");
    EXPECT_THAT(receivedXml.toStdString(), testing::HasSubstr("<FirstDayOfWeek>Monday</FirstDayOfWeek>"));
    // One made here is stored as before, and follows the setting.
    const auto [madeXml, madeAgain] = stored(made);
    EXPECT_EQ(madeAgain.FirstDayOfWeek, std::nullopt);
    EXPECT_THAT(madeXml.toStdString(), testing::Not(testing::HasSubstr("FirstDayOfWeek")));
}

TEST_F(RecurrenceHelperTest, ReportsWhatItDoesNotFollow)
{
    const DateTime first = At("2027-01-05 10:00");
    const auto reported = [&] {
        QStringList names;
        for (const Report& report : home.ErrorReports())
            names << report.Name;
        return names.join(u'\n').toStdString();
    };
    const auto starts = [&](const QStringList& lines) {
        return Helper(lines)
            .GetRecurrencePattern(first)
            .ExpandRecurrenceStartDates(first, TimeSpan::FromHours(1), first, At("2028-01-01"))
            .size();
    };
    EXPECT_EQ(starts({"RRULE:FREQ=MONTHLY;BYDAY=TU;COUNT=5"}), 5u);
    EXPECT_TRUE(home.ErrorReports().empty());
    // Of several rules only the last counts, and an EXRULE not at all: each is reported.
    EXPECT_EQ(starts({"RRULE:FREQ=DAILY;COUNT=10", "RRULE:FREQ=WEEKLY;BYDAY=SA;COUNT=3"}), 3u);
    EXPECT_THAT(reported(), testing::HasSubstr("Only the last of several RRULE lines is followed"));
    EXPECT_EQ(starts({"RRULE:FREQ=MONTHLY;BYDAY=TU;COUNT=5", "EXRULE:FREQ=MONTHLY;BYDAY=1TU"}), 5u);
    EXPECT_THAT(reported(), testing::HasSubstr("EXRULE is not followed"));
}

TEST_F(RecurrenceHelperTest, ReadsDatesAsLocalTimes)
{
    const auto pattern = Helper({"RDATE:20240320T080000Z,20240321T080000",
                                 "EXDATE;TZID=America/New_York:20240101T090000", "EXDATE;VALUE=DATE:20240108"})
                             .GetRecurrencePattern(start);
    EXPECT_EQ(pattern.PatternType, RecurrencePatternType::DatesList);
    EXPECT_THAT(pattern.IncludedDates, testing::ElementsAre(start, At("2024-03-20 09:00"), At("2024-03-21 08:00")));
    EXPECT_THAT(pattern.ExcludedDates, testing::ElementsAre(At("2024-01-01 15:00"), At("2024-01-08")));
}

TEST_F(RecurrenceHelperTest, TakesTheStartsOfPeriods)
{
    const auto pattern = Helper({"RRULE:FREQ=DAILY;COUNT=3", "RDATE;VALUE=PERIOD:20240320T080000Z/PT2H",
                                 "RDATE;VALUE=PERIOD;TZID=America/New_York:20240321T090000/20240321T100000,"
                                 "20240322T090000/PT1H"})
                             .GetRecurrencePattern(start);
    EXPECT_EQ(pattern.PatternType, RecurrencePatternType::Daily);
    EXPECT_THAT(pattern.IncludedDates,
                testing::ElementsAre(At("2024-03-20 09:00"), At("2024-03-21 14:00"), At("2024-03-22 14:00")));
}

TEST_F(RecurrenceHelperTest, SaysWhatItCannotRead)
{
    const std::pair<QString, const char*> cases[] = {
        {"RRULE:FREQ=MONTHLY;BYDAY=XTU", "Unknown occurrence number: XTU"},
        {"RRULE:FREQ=MONTHLY;BYDAY=X TU", "Unknown occurrence number: X TU"},
        {"RDATE:soon", "Unknown recurrence RDATE date: soon"},
        {"RDATE;VALUE=PERIOD:20240320T080000Z", "Unknown recurrence RDATE date: 20240320T080000Z"},
        {"EXDATE:2024-03-20", "Unknown recurrence EXDATE date: 2024-03-20"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(
            [&] {
                Helper({"RRULE:FREQ=DAILY", c.first});
            },
            testing::ThrowsMessage<ParseException>(testing::StrEq(c.second)));
    }
}

TEST_F(RecurrenceHelperTest, RefusesLinesItHasNoFieldsFor)
{
    const std::pair<QString, const char*> cases[] = {
        {"RRULE:FREQ=FORTNIGHTLY", "Unknown recurrence FREQ"},
        {"RRULE:FREQ=DAILY;BYEASTER=1;BYHOUR=9", "Unknown recurrence key: BYEASTER"},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=1,40", "Unknown recurrence BYMONTHDAY: 1,40"},
        {"RRULE:FREQ=WEEKLY;BYDAY=XX", "Unknown day: XX"},
        {"RRULE:FREQ=DAILY;", "Invalid recurrence line: RRULE:FREQ=DAILY;"},
        {"EXDATE:20240101T090000", "Unsupported recurrence info"},
        {"X-RULE:FREQ=DAILY", "Unknown recurrence type"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { Helper({c.first}); }, testing::ThrowsMessage<ParseException>(testing::StrEq(c.second)));
}

} // namespace
} // namespace Brevant

#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/lines/ParseException.h"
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
        {RecurrencePatternWeekly(2, {{{}, 10}}, {Monday, Wednesday}), "FREQ=WEEKLY;COUNT=10;INTERVAL=2;BYDAY=MO,WE"},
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
        {"FREQ=MONTHLY", RecurrencePatternAbsoluteMonthly(1, {}, 15, true)},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", RecurrencePatternRelativeMonthly(1, {}, DayType::Day, -1)},
        {"FREQ=MONTHLY;BYDAY=FR;BYSETPOS=3", RecurrencePatternRelativeMonthly(1, {}, DayType::Friday, 3)},
        {"FREQ=YEARLY", RecurrencePatternAbsoluteYearly(1, {}, 15, 3, true)},
        {"FREQ=DAILY;INTERVAL=0", RecurrencePatternError()},
        {"FREQ=MONTHLY;BYDAY=MO", RecurrencePatternError()},
        {"FREQ=MONTHLY;BYDAY=5MO", RecurrencePatternError()},
        {"FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=1", RecurrencePatternError()},
        {"FREQ=MONTHLY;BYDAY=1SA,1SU;BYSETPOS=1", RecurrencePatternError()},
    };
    for (const auto& [rule, pattern] : cases)
        EXPECT_TRUE(Read(rule) == pattern) << rule.toStdString();
    EXPECT_FALSE(home.ErrorReports().empty());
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
        {"RRULE:FREQ=HOURLY", "Unknown recurrence FREQ"},
        {"RRULE:FREQ=DAILY;BYHOUR=9", "Unknown recurrence key: BYHOUR"},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=1,15", "Unknown recurrence BYMONTHDAY: 1,15"},
        {"RRULE:FREQ=WEEKLY;BYDAY=XX", "Unknown day: XX"},
        {"RRULE:FREQ=DAILY;", "Invalid recurrence line: RRULE:FREQ=DAILY;"},
        {"EXDATE:20240101T090000", "Unsupported recurrence info"},
        {"EXRULE:FREQ=DAILY", "Unknown recurrence type"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { Helper({c.first}); }, testing::ThrowsMessage<ParseException>(testing::StrEq(c.second)));
}

} // namespace
} // namespace Brevant

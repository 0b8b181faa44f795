/*
 * Checks how recurrence patterns turn into start times and end dates, and how they are stored as
 * XML. Small helpers build a pattern with its ending and date lists, expand it from a start and
 * compare the result with a list of local times. Patterns built from fields come first; patterns
 * made from received rule text, which libical expands, follow with their step budget and the limit
 * on kept starts. The fixture fixes the zone to Berlin, and the tests about today also set the
 * clock.
 */
#include "common/errors/Exception.h"
#include "common/serialization/Serializers.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Zone.h"
#include "model/recurrence/RecurrenceInfo.h"
#include "model/recurrence/RecurrenceRuleIterator.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using enum DayOfWeek;
using DayType = RecurrenceDayOfWeekType;
using Pattern = RecurrencePatternBase;
using Texts = std::vector<const char*>;
using testing::HasSubstr;
using testing::IsEmpty;

// Passed as the last argument of monthly and yearly patterns: a month without the wanted day is
// then skipped, where otherwise its last day is taken.
constexpr bool kExact = true;
constexpr TimeSpan kHour = TimeSpan::FromHours(1);

RecurrencePatternEnding Count(int number)
{
    return {.ByNumber = number};
}

// The ending is an instant, not a day: text without a time means midnight, so an occurrence at
// 09:00 on that date is already too late.
RecurrencePatternEnding Until(const char* date)
{
    return {.ByDate = At(date)};
}

// Keeps the order of the texts, so comparing with an expansion checks its order as well as its
// contents.
std::vector<DateTime> Dates(const Texts& texts)
{
    std::vector<DateTime> dates;
    std::ranges::transform(texts, std::back_inserter(dates), At);
    return dates;
}

// Works on its own copy and replaces both lists, so an empty argument clears that list. Patterns
// travel here as the base type by value, which works only while the concrete kinds keep all their
// data in that base.
Pattern With(Pattern pattern, const Texts& included, const Texts& excluded)
{
    pattern.IncludedDates = Dates(included);
    pattern.ExcludedDates = Dates(excluded);
    return pattern;
}

// Expands without bounds, for occurrences one hour long. Use it only for patterns that end or run
// out, as the range does not stop them. Without a zone the rule runs on the local clock, which the
// fixture sets to Berlin.
std::vector<DateTime> ExpandAll(const Pattern& pattern, const char* start, const Zone* zone = nullptr)
{
    return pattern.ExpandRecurrenceStartDates(At(start), kHour, DateTime::MinValue(), DateTime::MaxValue(), zone);
}

struct RecurrenceTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin"};
};

// A start that does not fit the rule is treated by kind. Weekly rules drop it: Wednesday 3 January
// gives Thursday the 4th first. Monthly and yearly rules keep it without counting it, in place of
// their own date in that period: 10 April stays, 30 April is not given, and the two counted dates
// are 31 May and 30 June.
TEST_F(RecurrenceTest, CountedRulesFallOnTheseDatesAndEndWithTheLast)
{
    const struct
    {
        const char* Name;
        // The first day of the week decides which weeks an interval of 2 skips. From Tuesday 5
        // August 1997, Sunday the 10th closes the same week if weeks begin on Monday. If they
        // begin on Sunday it opens the skipped week, and the next Sunday given is the 17th.
        Pattern Rule;
        const char* Start;
        // Relative days are counted within the month. The fourth weekday of February 2024 is
        // Tuesday the 6th, after the 1st, 2nd and 5th; the position -1 means the last one.
        Texts Expected;
    } cases[] = {
        {"keeps its time over a clock change",
         RecurrencePatternDaily(2, Count(3)),
         "2024-03-29 09:00",
         {"2024-03-29 09:00", "2024-03-31 09:00", "2024-04-02 09:00"}},
        {"a start on another weekday is no occurrence",
         RecurrencePatternWeekly(1, Count(3), {Thursday, Tuesday}),
         "2024-01-03",
         {"2024-01-04", "2024-01-09", "2024-01-11"}},
        {"weeks from Monday (RFC 5545)",
         RecurrencePatternWeekly(2, Count(4), {Tuesday, Sunday}, Monday),
         "1997-08-05",
         {"1997-08-05", "1997-08-10", "1997-08-19", "1997-08-24"}},
        {"weeks from Sunday (RFC 5545)",
         RecurrencePatternWeekly(2, Count(4), {Tuesday, Sunday}, Sunday),
         "1997-08-05",
         {"1997-08-05", "1997-08-17", "1997-08-19", "1997-08-31"}},
        {"short months clamp",
         RecurrencePatternAbsoluteMonthly(1, Count(4), 31),
         "2024-01-31",
         {"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"}},
        {"short months skip",
         RecurrencePatternAbsoluteMonthly(1, Count(4), 31, kExact),
         "2024-01-31",
         {"2024-01-31", "2024-03-31", "2024-05-31", "2024-07-31"}},
        {"a start off the rule stays, uncounted",
         RecurrencePatternAbsoluteMonthly(1, Count(2), 31),
         "2024-04-10",
         {"2024-04-10", "2024-05-31", "2024-06-30"}},
        {"last Friday",
         RecurrencePatternRelativeMonthly(2, Count(3), DayType::Friday, -1),
         "2024-01-26 18:00",
         {"2024-01-26 18:00", "2024-03-29 18:00", "2024-05-31 18:00"}},
        {"fourth weekday",
         RecurrencePatternRelativeMonthly(1, Count(2), DayType::Weekday, 4),
         "2024-02-06",
         {"2024-02-06", "2024-03-06"}},
        {"first weekend day",
         RecurrencePatternRelativeMonthly(1, Count(2), DayType::WeekendDay, 1),
         "2024-08-03",
         {"2024-08-03", "2024-09-01"}},
        {"last day",
         RecurrencePatternRelativeMonthly(1, Count(2), DayType::Day, -1),
         "2023-01-31",
         {"2023-01-31", "2023-02-28"}},
        {"months without a fifth Monday skip",
         RecurrencePatternRelativeMonthly(1, Count(3), DayType::Monday, 5),
         "2024-01-29",
         {"2024-01-29", "2024-04-29", "2024-07-29"}},
        {"29 February clamps",
         RecurrencePatternAbsoluteYearly(1, Count(2), 29, 2),
         "2024-02-29",
         {"2024-02-29", "2025-02-28"}},
        {"29 February from a common year",
         RecurrencePatternAbsoluteYearly(1, Count(2), 29, 2, kExact),
         "2023-02-28",
         {"2023-02-28", "2024-02-29", "2028-02-29"}},
        {"a month earlier in the year",
         RecurrencePatternRelativeYearly(2, Count(2), DayType::Sunday, 2, 5),
         "2024-06-01",
         {"2024-06-01", "2026-05-10", "2028-05-14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ExpandAll(c.Rule, c.Start), Dates(c.Expected));
        // The end date is the end of the last occurrence, not its start, hence the added hour.
        EXPECT_EQ(c.Rule.GetRecurrenceEndDate(At(c.Start), kHour), At(c.Expected.back()) + kHour);
    }
}

TEST_F(RecurrenceTest, EndingDatesAndDateListsGoByTheExactTime)
{
    const Pattern threeDays = RecurrencePatternDaily(1, Until("2024-01-03 09:00"));
    // Dates match by exact time. Excluding 2 January at midnight leaves the 09:00 occurrence
    // alone, while excluding 3 January 09:00 removes it. An included date that the rule also gives
    // appears once, and exclusion wins over inclusion. A list of dates yields its dates alone,
    // without the start.
    const std::pair<Pattern, Texts> cases[] = {
        {threeDays, {"2024-01-01 09:00", "2024-01-02 09:00", "2024-01-03 09:00"}},
        {RecurrencePatternDaily(1, Until("2024-01-02")), {"2024-01-01 09:00"}},
        {With(threeDays, {}, {"2024-01-02", "2024-01-03 09:00"}), {"2024-01-01 09:00", "2024-01-02 09:00"}},
        {With(RecurrencePatternDaily(1, Count(2)), {"2024-06-01", "2024-01-02 09:00"}, {"2024-01-01 09:00"}),
         {"2024-01-02 09:00", "2024-06-01"}},
        {With(RecurrencePatternDatesList(0, {}), {"2024-03-01", "2024-02-01"}, {"2024-03-01"}), {"2024-02-01"}},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(ExpandAll(pattern, "2024-01-01 09:00"), Dates(expected));

    const DateTime start = At("2024-01-01 09:00");
    EXPECT_EQ(threeDays.GetRecurrenceEndDate(start, kHour), At("2024-01-03 10:00"));
    // An included date after the ending moves the end of the series: midnight on 1 June plus one
    // hour. A rule without an ending has no end date at all.
    EXPECT_EQ(With(threeDays, {"2024-06-01"}, {}).GetRecurrenceEndDate(start, kHour), At("2024-06-01 01:00"));
    EXPECT_EQ(RecurrencePatternDaily(1, RecurrencePatternEnding{}).GetRecurrenceEndDate(start, kHour), std::nullopt);
}

TEST_F(RecurrenceTest, ARangeGetsWhatOverlapsItAndTheCountRunsFromTheSeriesStart)
{
    const auto inRange = [](const Pattern& pattern, TimeSpan length, const char* from, const char* to) {
        return pattern.ExpandRecurrenceStartDates(At("2024-01-01"), length, At(from), At(to));
    };
    const Pattern daily = RecurrencePatternDaily(1, {});

    // An occurrence without length belongs to the range that begins at its instant. In the next
    // line the occurrence of 9 February ends exactly when the range begins and is left out.
    EXPECT_EQ(inRange(daily, TimeSpan(), "2024-02-10", "2024-02-11"), Dates({"2024-02-10"}));
    EXPECT_EQ(inRange(daily, TimeSpan::FromDays(1), "2024-02-10", "2024-02-11"), Dates({"2024-02-10"}));
    // Every 30 days from 1 January gives 31 January, which lasts until 20 February and so reaches
    // into a range that begins after its start.
    EXPECT_EQ(inRange(RecurrencePatternDaily(30, {}), TimeSpan::FromDays(20), "2024-02-15", "2024-02-16"),
              Dates({"2024-01-31"}));
    // The 41st day from 1 January is 10 February. Counting from the start of the range would give
    // 40 more dates.
    EXPECT_EQ(inRange(RecurrencePatternDaily(1, Count(41)), kHour, "2024-02-10", "2025-01-01"), Dates({"2024-02-10"}));
}

TEST_F(RecurrenceTest, AWeeklyRuleWithoutAFirstDayFollowsTheSetting)
{
    const Pattern pattern = RecurrencePatternWeekly(2, Count(2), {Tuesday, Sunday});
    // The setting is read at expansion, not when the pattern is built: the same object gives
    // another date after the change below.
    EXPECT_EQ(ExpandAll(pattern, "1997-08-05").back(), At("1997-08-10"));
    CalendarConfiguration::SetFirstDayOfWeek(Sunday);
    EXPECT_EQ(ExpandAll(pattern, "1997-08-05").back(), At("1997-08-17"));
}

TEST_F(RecurrenceTest, ARuleRunsOnItsOwnZonesClock)
{
    // Mondays at 20:00 in New York, which changes to summer time three weeks before Berlin does.
    const Zone* newYork = Zone::Find("America/New_York");
    // 02:00 on Tuesday in Berlin is 20:00 on Monday in New York. From 10 March New York is on
    // summer time, so the Berlin time falls to 01:00, and it returns to 02:00 once Berlin has
    // changed on 31 March. The excluded date still uses up one of the five, which leaves four.
    const Pattern counted = RecurrencePatternWeekly(1, Count(5), {Monday});
    EXPECT_EQ(ExpandAll(With(counted, {}, {"2024-03-19 01:00"}), "2024-03-05 02:00", newYork),
              Dates({"2024-03-05 02:00", "2024-03-12 01:00", "2024-03-26 01:00", "2024-04-02 02:00"}));
    EXPECT_EQ(counted.GetRecurrenceEndDate(At("2024-03-05 02:00"), kHour, newYork), At("2024-04-02 03:00"));

    // The second occurrence would be at 01:00 Berlin time, one minute after the ending, which is
    // compared as an instant whatever the rule's zone.
    const Pattern dated = RecurrencePatternWeekly(1, Until("2024-03-12 00:59"), {Monday});
    EXPECT_EQ(ExpandAll(dated, "2024-03-05 02:00", newYork), Dates({"2024-03-05 02:00"}));

    // The 1st at 06:00 in Tokyo is still the month before in Berlin.
    EXPECT_EQ(RecurrencePatternAbsoluteMonthly(1, {}, 1).ExpandRecurrenceStartDates(
                  At("2024-01-31 22:00"), kHour, At("2024-03-01"), At("2024-04-01"), Zone::Find("Asia/Tokyo")),
              Dates({"2024-03-31 23:00"}));
}

TEST_F(RecurrenceTest, RulesThatCannotProduceAnythingGiveNothingAndTerminate)
{
    // The start is not given either, although monthly and yearly rules elsewhere keep one that is
    // off the rule. Compare 30 February with the 29th: clamping helps only for a day that the
    // month has in some year.
    const Pattern hopeless[] = {
        RecurrencePatternDaily(0, Count(3)),
        RecurrencePatternWeekly(-1, Count(3), {Monday}),
        RecurrencePatternWeekly(1, Count(3), {}),
        RecurrencePatternAbsoluteMonthly(0, Count(3), 1),
        RecurrencePatternAbsoluteMonthly(1, Count(3), 0),
        RecurrencePatternRelativeMonthly(1, Count(3), DayType::Monday, 6),
        RecurrencePatternAbsoluteYearly(1, Count(3), 30, 2),
        RecurrencePatternAbsoluteYearly(1, Count(3), 1, 13),
        RecurrencePatternDatesList(1, Count(3)),
        RecurrencePatternError(),
    };
    for (const Pattern& pattern : hopeless) {
        EXPECT_THAT(ExpandAll(pattern, "2024-01-01"), IsEmpty());
        EXPECT_EQ(pattern.GetRecurrenceEndDate(At("2024-01-01"), kHour), std::nullopt);
    }
    // A start in 2101 gives nothing even for a sound, counted rule, so expansion has an upper
    // limit of its own below DateTime::MaxValue.
    EXPECT_THAT(ExpandAll(RecurrencePatternDaily(1, Count(3)), "2101-01-01"), IsEmpty());

    // The start fits each of these rules, being a Monday and 1 January. Adding the largest
    // interval must neither overflow nor wrap round to a date in reach, so the start remains
    // alone.
    for (const Pattern& once :
         {RecurrencePatternDaily(INT_MAX, Count(3)), RecurrencePatternWeekly(INT_MAX, {}, {Monday}),
          RecurrencePatternAbsoluteYearly(INT_MAX, {}, 1, 1)})
        EXPECT_EQ(ExpandAll(once, "2024-01-01"), Dates({"2024-01-01"}));
}

TEST_F(RecurrenceTest, AReceivedRuleEndsByThePatternsEnding)
{
    // Tuesdays of the month, which libical expands; COUNT and UNTIL in the text give way to the pattern's ending.
    const char* tuesdays = "FREQ=MONTHLY;BYDAY=TU;COUNT=99";
    // The third pattern counts four Tuesdays and excludes the last, so all three variants give the
    // same dates. Had the text's COUNT=99 been used, the lists would run on far beyond these.
    const Texts expected = {"2027-01-05 09:00", "2027-01-12 09:00", "2027-01-19 09:00"};
    for (const Pattern& pattern :
         {RecurrencePatternRule(tuesdays, Count(3)), RecurrencePatternRule(tuesdays, Until("2027-01-19 09:00")),
          With(RecurrencePatternRule(tuesdays, Count(4)), {}, {"2027-01-26 09:00"})}) {
        EXPECT_EQ(ExpandAll(pattern, "2027-01-05 09:00"), Dates(expected));
        // An excluded last occurrence still sets the end date: the fourth Tuesday, 26 January,
        // gives 10:00 on that day although it is not expanded. value_or turns a missing end date
        // into a plain mismatch instead of an exception.
        EXPECT_EQ(pattern.GetRecurrenceEndDate(At("2027-01-05 09:00"), kHour).value_or(DateTime()),
                  At(pattern.Ending->ByNumber == 4 ? "2027-01-26 10:00" : "2027-01-19 10:00"));
    }

    // A start that the rule does not give is an occurrence of its own, as for the patterns of months.
    EXPECT_EQ(ExpandAll(RecurrencePatternRule(tuesdays, Count(2)), "2027-01-07 09:00"),
              Dates({"2027-01-07 09:00", "2027-01-12 09:00", "2027-01-19 09:00"}));
    // Every quarter of an hour, endlessly: a range far from the start is reached without walking to it.
    const Pattern often = RecurrencePatternRule("FREQ=MINUTELY;INTERVAL=15", {});
    EXPECT_EQ(
        often.ExpandRecurrenceStartDates(At("1990-01-01"), TimeSpan(), At("2027-01-01 10:00"), At("2027-01-01 10:40")),
        Dates({"2027-01-01 10:00", "2027-01-01 10:15", "2027-01-01 10:30"}));
    // A rule that gives no date at all does not even keep its start, unlike a rule whose start is
    // merely off its dates.
    EXPECT_THAT(ExpandAll(RecurrencePatternRule("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", {}), "2024-01-01"), IsEmpty());
    EXPECT_THAT(ExpandAll(RecurrencePatternRule("FREQ=SOMETIMES", {}), "2024-01-01"), IsEmpty());
    // libical would look for the 30th of February hour by hour until 2582.
    const Pattern never = RecurrencePatternRule("FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=30;COUNT=2", Count(2));
    EXPECT_THAT(ExpandAll(never, "2024-01-01"), IsEmpty());
    EXPECT_EQ(never.GetRecurrenceEndDate(At("2024-01-01"), kHour), std::nullopt);
}

TEST_F(RecurrenceTest, AReceivedRuleFarFromItsStartKeepsItsPhase)
{
    // The starts as dateutil gives them, in ranges years after the series' start or off it.
    const struct
    {
        // An interval is counted from the series start, whatever the range. In the first case 1
        // December 2026 02:00 lies 60,473 hours after the start, exactly 8,639 steps of 7.
        // Beginning afresh at the range would give midnight instead.
        const char* Rule;
        // The start may be off the rule. At 09:00 it fails BYHOUR=10,11 but appears when it lies
        // in the range, and the 45-minute steps still run from it: 90 minutes to 10:30, 135 to
        // 11:15.
        const char* Start;
        const char* From;
        const char* To;
        Texts Expected;
    } cases[] = {
        {"FREQ=HOURLY;INTERVAL=7",
         "2020-01-07 09:00",
         "2026-12-01",
         "2026-12-02",
         {"2026-12-01 02:00", "2026-12-01 09:00", "2026-12-01 16:00", "2026-12-01 23:00"}},
        {"FREQ=HOURLY;INTERVAL=25;BYDAY=MO",
         "2020-01-07 09:00",
         "2026-11-30",
         "2026-12-15",
         {"2026-11-30 03:00", "2026-12-07 10:00", "2026-12-14 17:00"}},
        {"FREQ=YEARLY;BYDAY=MO;BYWEEKNO=1,10,20",
         "2020-01-07 09:00",
         "2026-12-28",
         "2027-12-31",
         {"2027-01-04 09:00", "2027-03-08 09:00", "2027-05-17 09:00"}},
        // libical would give every day at 1 and 8, and 10:00, 10:45, 11:30.
        {"FREQ=HOURLY;INTERVAL=7;BYHOUR=1,8",
         "2027-01-01 01:00",
         "2027-01-01",
         "2027-01-16",
         {"2027-01-01 01:00", "2027-01-01 08:00", "2027-01-08 01:00", "2027-01-08 08:00", "2027-01-15 01:00",
          "2027-01-15 08:00"}},
        {"FREQ=MINUTELY;INTERVAL=45;BYHOUR=10,11",
         "2027-01-05 09:00",
         "2027-01-01",
         "2027-01-07",
         {"2027-01-05 09:00", "2027-01-05 10:30", "2027-01-05 11:15", "2027-01-06 10:30", "2027-01-06 11:15"}},
        {"FREQ=MINUTELY;INTERVAL=45;BYHOUR=10,11",
         "2020-01-05 09:00",
         "2027-01-05",
         "2027-01-06",
         {"2027-01-05 10:30", "2027-01-05 11:15"}},
        // libical would miss all but the first and give nothing more until 2030, and a Wednesday in 2026.
        {"FREQ=YEARLY;BYWEEKNO=-1;BYDAY=SU",
         "2020-01-05 09:00",
         "2026-01-01",
         "2029-01-10",
         {"2027-01-03 09:00", "2028-01-02 09:00", "2028-12-31 09:00"}},
        {"FREQ=YEARLY;BYWEEKNO=52;BYDAY=SU;WKST=SU",
         "2020-01-05 09:00",
         "2022-01-01",
         "2024-01-10",
         {"2022-12-25 09:00", "2023-12-24 09:00"}},
        {"FREQ=YEARLY;BYWEEKNO=1;BYDAY=MO",
         "2026-06-01 09:00",
         "2026-06-01",
         "2028-01-10",
         {"2026-06-01 09:00", "2027-01-04 09:00", "2028-01-03 09:00"}},
    };
    for (const auto& c : cases) {
        // Occurrences have no length here, so one that began before the range cannot reach into it
        // and blur the comparison.
        EXPECT_EQ(
            RecurrencePatternRule(c.Rule, {}).ExpandRecurrenceStartDates(At(c.Start), TimeSpan(), At(c.From), At(c.To)),
            Dates(c.Expected))
            << c.Rule << " from " << c.Start;
    }
}

TEST_F(RecurrenceTest, AReceivedRuleCostsNoMoreThanItsBudget)
{
    // Every minute, as a rule of months: libical hands out half a million starts a year on the way to the range.
    QStringList hours, minutes;
    for (int i = 0; i < 60; ++i) {
        minutes << QString::number(i);
        if (i < 24)
            hours << QString::number(i);
    }
    // Lists all 24 hours and 60 minutes on all days, 1,440 starts a day. From 2020 to the range in
    // 2027 that makes more than 3.6 million, far above the million steps of the budget.
    const Pattern minutely = RecurrencePatternRule(
        "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR,SA,SU;BYHOUR=" + hours.join(',') + ";BYMINUTE=" + minutes.join(','), {});
    const Pattern monthly = RecurrencePatternRule("FREQ=MONTHLY;BYDAY=TU;BYSETPOS=2", {});

    std::atomic<qint64> steps = 1'000'000;
    // The expansions take no budget argument; they draw on this object while it is alive and lower
    // the shared counter as they go. HasCut tells whether one of them was stopped early.
    RuleExpansionBudget budget(steps);
    EXPECT_EQ(monthly.ExpandRecurrenceStartDates(At("2020-01-14 09:00"), kHour, At("2027-01-01"), At("2027-02-01")),
              Dates({"2027-01-12 09:00"}));
    EXPECT_FALSE(budget.HasCut());
    EXPECT_GT(steps, 999'000);
    // The cut series returns nothing, though the rule does have starts in this range, so an empty
    // result is conclusive only while HasCut is false.
    EXPECT_THAT(minutely.ExpandRecurrenceStartDates(At("2020-01-01"), kHour, At("2027-01-01"), At("2027-01-02")),
                IsEmpty());
    EXPECT_TRUE(budget.HasCut());
    // Together the two bounds say that the costly rule used over 200,000 steps but left at least
    // 400,000 of the million for other series.
    EXPECT_GE(steps, 1'000'000 - 3 * 200'000);
    EXPECT_LT(steps, 1'000'000 - 200'000);
}

TEST_F(RecurrenceTest, AReceivedRuleWithinADayIsCutOnlyByWhatARangeKeeps)
{
    // Hourly three thousand times: the starts walked to reach April count as a walk, not as what the range keeps.
    std::atomic<qint64> steps = 1'000'000;
    RuleExpansionBudget budget(steps);
    const Pattern hourly = RecurrencePatternRule("FREQ=HOURLY;COUNT=3000", Count(3000));
    const std::vector<DateTime> spring =
        hourly.ExpandRecurrenceStartDates(At("2027-01-01 09:00"), TimeSpan(), At("2027-04-01"), At("2027-07-01"));
    // Hours are counted on the wall clock. From 1 January 09:00 to 1 April 00:00 there are 2,151
    // starts, which leaves 849 of the 3,000. ASSERT stops the test here if the size is wrong, as
    // front() on an empty vector is undefined.
    ASSERT_EQ(spring.size(), 849u);
    EXPECT_EQ(spring.front(), At("2027-04-01 00:00"));
    EXPECT_EQ(spring.back(), At("2027-05-06 08:00"));
    EXPECT_THAT(
        hourly.ExpandRecurrenceStartDates(At("2027-01-01 09:00"), TimeSpan(), At("2027-06-01"), At("2027-07-01")),
        IsEmpty());
    EXPECT_FALSE(budget.HasCut());
    // The last of 2,500 starts lies 2,499 hours after the first, on 15 April at 12:00, and the
    // occurrence lasts one hour more.
    EXPECT_EQ(RecurrencePatternRule("FREQ=HOURLY;COUNT=2500", Count(2500))
                  .GetRecurrenceEndDate(At("2027-01-01 09:00"), kHour)
                  .value_or(DateTime()),
              At("2027-04-15 13:00"));
}

TEST_F(RecurrenceTest, AReceivedRuleWithinADayKeepsTheStartsNearestToday)
{
    // The kept range of a device since September, on 1 March: the first and last starts kept, as dateutil gives them.
    clock.Set(At("2027-03-01 12:00"));
    const struct
    {
        const char* Rule;
        // Stated apart from the rule text because expansion follows this ending and not the COUNT
        // or UNTIL in the text. The two must agree in a row; empty means an endless series.
        std::optional<RecurrencePatternEnding> Ending;
        const char* Start;
        // At most 2,016 starts are kept. With enough on both sides, an eighth, 252, lie before
        // today's midnight and 1,764 from it on. For every two hours that is 21 days back, to 8
        // February 00:00, and 147 days ahead, to 25 July 22:00.
        size_t Kept;
        // If one side has fewer starts, the other takes up the room. A half-hourly series begun on
        // 28 February at 12:00 has 24 before today, so 1,992 follow and the last is on 11 April at
        // 11:30.
        const char* First;
        const char* Last;
        // True when starts within the range were dropped. A series that fits, such as the daily
        // 913, stays whole and leaves it false.
        bool IsCut;
    } cases[] = {
        // An eighth of them before today, the rest from today on.
        {"FREQ=HOURLY;INTERVAL=2", {}, "2026-01-01", 2'016, "2027-02-08 00:00", "2027-07-25 22:00", true},
        {"FREQ=MINUTELY;INTERVAL=20;BYHOUR=9,10,11,12,13,14,15,16",
         {},
         "2022-09-02 09:00",
         2'016,
         "2027-02-18 13:00",
         "2027-05-13 12:40",
         true},
        {"FREQ=SECONDLY", {}, "2020-01-01", 2'016, "2027-02-28 23:55:48", "2027-03-01 00:29:23", true},
        // Ended before today: its last ones.
        {"FREQ=HOURLY;INTERVAL=2;COUNT=5000", Count(5000), "2026-01-01", 2'016, "2026-09-06 16:00", "2027-02-21 14:00",
         true},
        // Counted from long ago: the count is walked to today, and a series with room for all its starts loses none.
        {"FREQ=HOURLY;COUNT=200000", Count(200'000), "2010-01-01", 2'016, "2027-02-18 12:00", "2027-05-13 11:00", true},
        {"FREQ=MINUTELY;INTERVAL=30;BYHOUR=9;BYMINUTE=0;COUNT=7000", Count(7'000), "2010-01-01 09:00", 913,
         "2026-09-01 09:00", "2029-03-01 09:00", false},
        // Begun lately: what it has before today, and the rest after.
        {"FREQ=MINUTELY;INTERVAL=30", {}, "2027-02-28 12:00", 2'016, "2027-02-28 12:00", "2027-04-11 11:30", true},
        // All of them, where there are fewer.
        {"FREQ=HOURLY;INTERVAL=6;UNTIL=20270331T180000", Until("2027-03-31 18:00"), "2027-02-20", 160,
         "2027-02-20 00:00", "2027-03-31 18:00", false},
        // Ended months before today, and further back than the starts before today are looked for: its last ones.
        {"FREQ=MINUTELY;UNTIL=20260914T120000", Until("2026-09-14 12:00"), "2026-09-12 12:00", 2'016,
         "2026-09-13 02:25", "2026-09-14 12:00", true},
    };
    for (const auto& c : cases) {
        // Each rule gets a full budget of its own, so HasCut speaks of this rule alone and no
        // earlier case can starve it.
        std::atomic<qint64> steps = 1'000'000;
        RuleExpansionBudget budget(steps);
        const std::vector<DateTime> kept =
            RecurrencePatternRule(c.Rule, c.Ending)
                .ExpandRecurrenceStartDates(At(c.Start), TimeSpan::FromMinutes(10), At("2026-09-01"), At("2029-04-01"));
        // Must stop the test on a wrong size, because front() and back() below need at least one
        // element.
        ASSERT_EQ(kept.size(), c.Kept) << c.Rule;
        EXPECT_TRUE(std::ranges::is_sorted(kept)) << c.Rule;
        EXPECT_EQ(kept.front(), At(c.First)) << c.Rule;
        EXPECT_EQ(kept.back(), At(c.Last)) << c.Rule;
        EXPECT_EQ(budget.HasCut(), c.IsCut) << c.Rule;
    }

    // One that seldom holds is searched as far back from today as ahead, and no further.
    std::atomic<qint64> steps = 1'000'000;
    RuleExpansionBudget budget(steps);
    EXPECT_THAT(RecurrencePatternRule("FREQ=SECONDLY;BYMONTH=12", {})
                    .ExpandRecurrenceStartDates(At("2019-12-31 23:00"), kHour, At("2026-09-01"), At("2029-04-01")),
                IsEmpty());
    // The range holds several Decembers, yet none is found from 1 March within the allowed search.
    // The cut is what tells a caller that the empty result is incomplete.
    EXPECT_TRUE(budget.HasCut());
    // Bounds the search to 200,000 steps in each direction from today, plus a little for setting
    // up.
    EXPECT_GE(steps, 1'000'000 - 2 * 200'000 - 100);

    // When little of the budget is left, what is kept is still one run without gaps about today, cut at its ends.
    for (const qint64 left : {2'050, 2'100, 2'300, 3'000, 4'100}) {
        // These amounts lie just above the 2,016 starts that can be kept, so the search cannot
        // afford full reach on both sides and must divide what is left.
        std::atomic<qint64> fewSteps = left;
        RuleExpansionBudget lowBudget(fewSteps);
        const std::vector<DateTime> kept =
            RecurrencePatternRule("FREQ=HOURLY", {})
                .ExpandRecurrenceStartDates(At("2015-01-01"), kHour, At("2026-09-01"), At("2029-04-01"));
        ASSERT_FALSE(kept.empty()) << left;
        // The clock stands at 12:00, so the kept run has to cover the hours on both sides of now,
        // however few steps there were.
        EXPECT_LE(kept.front(), At("2027-03-01 11:00")) << left;
        EXPECT_GE(kept.back(), At("2027-03-01 13:00")) << left;
        // Distinct and in order, so they fill their span only without a gap.
        EXPECT_EQ(kept.back() - kept.front(), TimeSpan::FromTicks(kHour.Ticks() * qint64(kept.size() - 1))) << left;
        EXPECT_TRUE(lowBudget.HasCut()) << left;
    }

    // A count that would take most of the calendar's budget to reach today leaves the rest to its other series.
    std::atomic<qint64> countingSteps = 1'000'000;
    RuleExpansionBudget countingBudget(countingSteps);
    // The starts themselves are not checked, only the cost. Counting each minute from 1 March 2026
    // to today would take 525,600 starts, so the walk is given up after about a quarter of the
    // budget.
    RecurrencePatternRule("FREQ=MINUTELY;COUNT=900000", Count(900'000))
        .ExpandRecurrenceStartDates(At("2026-03-01"), kHour, At("2026-09-01"), At("2029-04-01"));
    EXPECT_TRUE(countingBudget.HasCut());
    EXPECT_GE(countingSteps, 1'000'000 - 250'000 - 1'000);
}

TEST_F(RecurrenceTest, ASeriesOfLongAgoGoesOnToday)
{
    const auto inRange = [](const Pattern& pattern, const char* start, const char* from, const char* to) {
        return pattern.ExpandRecurrenceStartDates(At(start), kHour, At(from), At(to));
    };
    // The start lies centuries before the range, and the interval must still hold its phase. Every
    // 7 months from January 1800 reaches July 2027 after 390 steps, and the last weekday of that
    // month is Friday the 30th.
    EXPECT_EQ(inRange(RecurrencePatternAbsoluteYearly(1, {}, 31, 12, kExact), "1849-12-31", "2027-01-01", "2029-01-01"),
              Dates({"2027-12-31", "2028-12-31"}));
    EXPECT_EQ(inRange(RecurrencePatternDaily(7, {}), "1600-01-02", "2027-01-01", "2027-01-15"),
              Dates({"2027-01-03", "2027-01-10"}));
    EXPECT_EQ(inRange(RecurrencePatternWeekly(3, {}, {Friday}, Monday), "1700-01-04", "2027-01-01", "2027-02-01"),
              Dates({"2027-01-01", "2027-01-22"}));
    EXPECT_EQ(inRange(RecurrencePatternRelativeMonthly(7, {}, DayType::Weekday, -1), "1800-01-31", "2027-01-01",
                      "2028-01-01"),
              Dates({"2027-07-30"}));
    // A count still runs from the start.
    EXPECT_EQ(inRange(RecurrencePatternDaily(1, Count(3)), "1849-12-30", "1849-01-01", "2100-01-01"),
              Dates({"1849-12-30", "1849-12-31", "1850-01-01"}));
    // The last of the three days falls after the turn of the year 1850, and its hour is added as
    // usual.
    EXPECT_EQ(RecurrencePatternDaily(1, Count(3)).GetRecurrenceEndDate(At("1849-12-30"), kHour),
              At("1850-01-01 01:00"));
}

TEST_F(RecurrenceTest, ACloneDropsTheDatesBeforeItsStart)
{
    const Pattern rule = RecurrencePatternDaily(1, Count(9));
    const RecurrenceInfo info(With(rule, {"2024-01-01", "2024-02-01"}, {"2024-01-31", "2024-03-01"}));
    // Both lists lose what lies before the new start, while a date equal to it stays. The count is
    // left at 9, although the occurrences before the new start no longer belong to the clone.
    EXPECT_EQ(info.Clone(At("2024-02-01")).Pattern, With(rule, {"2024-02-01"}, {"2024-03-01"}));
}

TEST_F(RecurrenceTest, EveryKindSurvivesBeingStored)
{
    // Covers each kind of pattern, with and without endings and date lists, and one info made from
    // plain text instead of a pattern. A new kind should get a row here, since it has to be known
    // to the writer and the reader alike.
    const RecurrenceInfo infos[] = {
        RecurrenceInfo(RecurrencePatternDaily(3, {})),
        RecurrenceInfo(RecurrencePatternWeekly(2, Until("2024-07-01 09:00"), {Sunday, Friday})),
        RecurrenceInfo(RecurrencePatternAbsoluteMonthly(1, Count(4), 31, kExact)),
        RecurrenceInfo(RecurrencePatternRelativeMonthly(1, {}, DayType::WeekendDay, -1)),
        RecurrenceInfo(RecurrencePatternAbsoluteYearly(1, {}, 29, 2, kExact)),
        RecurrenceInfo(RecurrencePatternRelativeYearly(4, {}, DayType::Tuesday, 2, 11)),
        RecurrenceInfo(With(RecurrencePatternDatesList(1, {}), {"2024-03-01"}, {"2024-04-01"})),
        RecurrenceInfo(RecurrencePatternError()),
        RecurrenceInfo(With(RecurrencePatternRule("FREQ=YEARLY;BYWEEKNO=20;COUNT=3", Count(3)), {}, {"2025-05-12"})),
        RecurrenceInfo("Every blue moon"),
    };
    for (const RecurrenceInfo& info : infos) {
        const QString xml = Serializers::SerializeXml(info, "RecurrenceInfo");
        // Compares whole values, so a field that is written but not read back shows up. The XML is
        // printed on failure.
        EXPECT_TRUE(Serializers::DeserializeXml<RecurrenceInfo>(xml) == info) << xml.toStdString();
    }
}

TEST_F(RecurrenceTest, TheStoredFormNamesTheKindAndHoldsOnlyItsFields)
{
    const RecurrenceInfo info(With(RecurrencePatternWeekly(2, Count(5), {Friday}, Sunday), {}, {"2024-07-05 09:00"}));
    QString xml = Serializers::SerializeXml(info, "RecurrenceInfo");
    // The expected text begins with the closing bracket of the root tag, so the root's attributes
    // are left open. Absent values and empty lists are written out, and the date carries Berlin's
    // summer offset of two hours.
    EXPECT_THAT(
        xml.toStdString(),
        HasSubstr("><RecurrenceSupported>true</RecurrenceSupported>"
                  "<Pattern xsi:type=\"RecurrencePatternWeekly\"><PatternType>Weekly</PatternType>"
                  "<Interval>2</Interval><Ending><ByDate xsi:nil=\"true\" /><ByNumber>5</ByNumber></Ending>"
                  "<IncludedDates /><ExcludedDates><dateTime>2024-07-05T09:00:00+02:00</dateTime></ExcludedDates>"
                  "<DaysOfWeek><DayOfWeek>Friday</DayOfWeek></DaysOfWeek></Pattern></RecurrenceInfo>"));

    // Changes only the type name, to a kind that does not exist. Reading must then throw rather
    // than fall back to some other pattern.
    xml.replace("RecurrencePatternWeekly", "RecurrencePatternHourly");
    EXPECT_THROW(Serializers::DeserializeXml<RecurrenceInfo>(xml), FormatException);
}

} // namespace
} // namespace Brevant

/*
 * Checks the arithmetic that places calendar items: shares of a column in the day view, days and
 * rows of bars in the week view, pixel rectangles, and the cells of a month. The day and week
 * calculators write the positions into the items they are given, and the week calculator also
 * returns how many rows each day needs. The pixel rules then turn such shares and rows into whole
 * pixels. Most tests are tables of input and expected result, with times counted in hours from one
 * fixed midnight.
 */
#include "common/time/CalendarConfiguration.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "viewmodels/layout/DayCalendarItemLocationCalculator.h"
#include "viewmodels/layout/MonthGrid.h"
#include "viewmodels/layout/PixelRules.h"
#include "viewmodels/layout/WeekCalendarItemLocationCalculator.h"

namespace Brevant {
namespace {

using testing::ElementsAre;

// Hours may be negative or beyond 24: -38 is 10:00 two days before, and 34 is 10:00 on the next
// day.
DateTime Hour(double hour)
{
    return At("2024-03-04").AddHours(hour);
}

DayCalendarItemBase Timed(double from, double to)
{
    return {{.StartDateTime = Hour(from), .EndDateTime = Hour(to)}};
}

TEST(DayLayout, OverlappingItemsShareTheColumn)
{
    struct Placed
    {
        // Left and Width are shares of the day's column, so 0.5 is half of it.
        double From, To, Left, Width;
    };
    // Where items overlap, the column is divided. In the case that stops at an earlier one, the
    // item from 10 to 11 takes the left half that became free at 10, since the one from 9.5 to 12
    // still holds the right half; at 12 nothing overlaps any more and the next item gets the whole
    // width. The item from 14 to 14 counts until 14.5 and so overlaps the one from 14.25.
    const std::pair<const char*, std::vector<Placed>> cases[] = {
        {"alone", {{9, 10, 0, 1}}},
        {"touching", {{9, 10, 0, 1}, {10, 11, 0, 1}}},
        {"overlapping", {{9, 10, 0, 0.5}, {9.5, 10.5, 0.5, 0.5}}},
        {"the longer goes left", {{9, 10, 0.5, 0.5}, {9, 11, 0, 0.5}}},
        {"two beside a long one", {{9, 12, 0, 0.5}, {9, 10, 0.5, 0.5}, {10.5, 11, 0.5, 0.5}}},
        {"four at once", {{9, 10, 0, 0.25}, {9, 10, 0.25, 0.25}, {9, 10, 0.5, 0.25}, {9, 10, 0.75, 0.25}}},
        {"stops at one that began earlier", {{9, 10, 0, 0.5}, {9.5, 12, 0.5, 0.5}, {10, 11, 0, 0.5}, {12, 13, 0, 1}}},
        {"a short one takes half an hour", {{14, 14, 0, 0.5}, {14.25, 15, 0.5, 0.5}}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        std::vector<DayCalendarItemBase> items;
        for (const Placed& item : expected)
            items.push_back(Timed(item.From, item.To));
        DayCalendarItemLocationCalculator::Calculate(items);
        for (size_t i = 0; i < items.size(); ++i) {
            // Compared by index, so the calculator must leave the items in the order they came in,
            // even where a longer one is placed first.
            EXPECT_DOUBLE_EQ(items[i].RelativeLocationX, expected[i].Left) << i;
            EXPECT_DOUBLE_EQ(items[i].RelativeWidth, expected[i].Width) << i;
        }
    }
}

// An item shorter than half an hour gets a new end, written into the item itself: 14 to 14 ends at
// 14.5. The one from 23.75 would end at 24.25 and is stopped at 24, and one of exactly half an
// hour is unchanged.
TEST(DayLayout, ShortItemsGrowButNotPastMidnight)
{
    std::vector items{Timed(14, 14), Timed(23.75, 24), Timed(16, 16.5)};
    DayCalendarItemLocationCalculator::Calculate(items);
    EXPECT_EQ(items[0].EndDateTime, Hour(14.5));
    EXPECT_EQ(items[1].EndDateTime, Hour(24));
    EXPECT_EQ(items[2].EndDateTime, Hour(16.5));
}

TEST(WeekLayout, BarsTakeTheFirstFreeRow)
{
    struct Bar
    {
        double FromHour, ToHour;
        // First day, number of days, row, all counted from the start of the week: hours 72 to 96
        // are day 3, for one day, in row 0.
        IWeekCalendarItemLocation Place;
    };
    struct Case
    {
        const char* Name;
        std::vector<Bar> Bars;
        // One number for each day: its lowest occupied row plus one, not the number of its bars.
        RowsInUse Totals;
    };
    // A bar that began last week is cut to start at day 0, but one that runs into the next keeps
    // its full length: 144 to 240 is day 6 for 4 days. In the last case, days 2 to 4 have bars in
    // rows 0 and 2 only, yet count 3, because the free row between them takes up height too.
    const Case cases[] = {
        {"none", {}, {}},
        {"one after another", {{0, 72, {0, 3, 0}}, {72, 96, {3, 1, 0}}}, {1, 1, 1, 1}},
        {"overlapping", {{0, 72, {0, 3, 0}}, {48, 72, {2, 1, 1}}}, {1, 1, 2}},
        {"the longer on top", {{0, 48, {0, 2, 1}}, {0, 168, {0, 7, 0}}}, {2, 2, 1, 1, 1, 1, 1}},
        {"into the next morning", {{9, 34, {0, 2, 0}}}, {1, 1}},
        {"no length", {{0, 0, {0, 1, 0}}, {33, 33, {1, 1, 0}}}, {1, 1}},
        {"from last week, into next", {{-38, 24, {0, 1, 0}}, {144, 240, {6, 4, 0}}}, {1, 0, 0, 0, 0, 0, 1}},
        {"a free row counts", {{0, 120, {0, 5, 0}}, {0, 48, {0, 2, 1}}, {24, 120, {1, 4, 2}}}, {2, 3, 3, 3, 3}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        std::vector<WeekCalendarItem> items;
        // The calculator may reorder the items, so each carries its index in Subject, by which its
        // expected place is found again.
        for (const Bar& bar : test.Bars)
            items.push_back({{.StartDateTime = Hour(bar.FromHour),
                              .EndDateTime = Hour(bar.ToHour),
                              .Subject = QString::number(items.size())}});
        EXPECT_EQ(WeekCalendarItemLocationCalculator::Calculate(items, Hour(0)), test.Totals);
        for (const WeekCalendarItem& item : items)
            EXPECT_EQ(IWeekCalendarItemLocation(item), test.Bars[item.Subject.toInt()].Place);
    }
}

// The ids are added in the wrong order and must come out sorted. They differ at the top bit of the
// first group, so a signed comparison would reverse them, and so would one that looked at the
// fourth group before the first.
TEST(WeekLayout, EqualPeriodsAreOrderedById)
{
    const QUuid low("7fffffff-0000-4000-c000-000000000000");
    const QUuid high("80000000-0000-4000-0000-000000000000");
    std::vector<WeekCalendarItem> items;
    for (const QUuid& id : {high, low})
        items.push_back({{.UniqueModelID = {id}, .StartDateTime = Hour(9), .EndDateTime = Hour(10)}});
    WeekCalendarItemLocationCalculator::Calculate(items, Hour(0));
    EXPECT_EQ(items[0].UniqueModelID.ID, low);
    EXPECT_EQ(items[0].Row, 0);
}

// Such an item takes no row, and the calculation goes on to return empty totals, leaving one error
// report. The temporary home is created first, as the report is looked for there.
TEST(WeekLayout, AnItemThatEndsBeforeItStartsIsReported)
{
    const TemporaryHome home;
    std::vector<WeekCalendarItem> items{{{.StartDateTime = Hour(72), .EndDateTime = Hour(0)}}};
    EXPECT_EQ(WeekCalendarItemLocationCalculator::Calculate(items, Hour(0)), RowsInUse{});
    EXPECT_EQ(home.ErrorReports().size(), 1u);
}

// One pixel is left free at the right and bottom: half of 200 is 100, drawn 99 wide. Halves go to
// the even number, so 2.5 becomes 2 and 3.5 becomes 4, and a box is never less than one pixel. The
// time line ignores the 59 seconds: at one pixel a minute it ends at 10, its 30 pixels lying
// above. The bar of 4 days from day 5 is cut to the 2 days left, 200 - 1 = 199.
TEST(PixelRules, BoxesKeepAGapAndRoundHalvesToEven)
{
    using PixelRules::AbsolutePosition;
    EXPECT_EQ(AbsolutePosition(QRectF(0.5, 0.375, 0.5, 60.0 / 1440), {200, 1440}), QRect(100, 540, 99, 59));
    EXPECT_EQ(AbsolutePosition(QRectF(0.5, 0, 0.5, 1), {700, 10}), QRect(350, 0, 349, 9));
    EXPECT_EQ(AbsolutePosition(QRectF(0.25, 0.25, 0.001, 0.001), {10, 14}), QRect(2, 4, 1, 1));
    EXPECT_EQ(PixelRules::TimeLinePosition(At("2024-03-04 00:10:59"), {100, 1440}), QRect(0, -20, 99, 29));
    EXPECT_EQ(PixelRules::BarRectangle({5, 4, 2}, 7, 700, 24), QRect(500, 48, 199, 23));
}

// The label is centred on its line, 300 - 8 = 292, but held between 100 and 500 - 16 = 484 while
// the line is in view. Beyond the edges it moves on from those same places without a jump.
TEST(PixelRules, TheTimeShowsWholeWhileItsLineIsInTheView)
{
    // A label 16 pixels high, over a view from 100 to 500.
    const std::pair<double, double> cases[] = {
        {300, 292},
        {104, 100},
        {100, 100},
        {496, 484},
        {500, 484},
        // Out of the view, it goes with the line, touching it.
        {90, 90},
        {510, 494},
        {700, 684},
    };
    for (const auto& [line, top] : cases)
        EXPECT_EQ(PixelRules::TimeBadgeTop(line, 16, 100, 500), top) << line;
}

// The marker keeps 2 pixels from the edges and from the label. Beside a label at 33 it goes to 33
// - 2 - 16 = 15; in a narrow day that would be negative, so it goes above, 484 - 2 - 16 = 466, or
// below, 116 + 2 = 118.
TEST(PixelRules, AMarkerStandsClearOfTheTimeWithinItsDay)
{
    // Markers 16 pixels square over a view from 100 to 500; the label of the time is 38 wide at the right of its day,
    // which it overhangs in a day 29 wide.
    const QPointF top{5, 102};
    const QPointF bottom{5, 482};
    const struct
    {
        QPointF home;
        QRectF time;
        QPointF place;
    } cases[] = {
        {bottom, {}, bottom},
        {bottom, {-9, 292, 38, 16}, bottom},
        // Beside the label where the day has room for it, else above or below it, away from the edge.
        {{47, 482}, {33, 484, 38, 16}, {15, 482}},
        {bottom, {-9, 484, 38, 16}, {5, 466}},
        {top, {-9, 100, 38, 16}, {5, 118}},
        // Only the part of the label in the view counts.
        {bottom, {-9, 494, 38, 16}, {5, 476}},
        {bottom, {-9, 504, 38, 16}, bottom},
        {top, {-9, 80, 38, 16}, top},
    };
    for (const auto& [home, time, place] : cases)
        EXPECT_EQ(PixelRules::MoreMarkerPlace(home, 16, time, 100, 500), place) << home.x() << ", " << time.top();
}

// The part from the start hour on must be at least as high as the view: 1440 for 24 hours is 60 an
// hour, so 7 hours are 420, and 1020 remain for a view of 1000.
TEST(PixelRules, HoursFillTheViewFromTheStartHour)
{
    const std::array<int, 4> cases[] = {{600, 7, 1056, 308}, {1000, 7, 1440, 420}, {1000, 0, 1056, 0}};
    for (const auto [visible, startHour, content, offset] : cases) {
        EXPECT_EQ(PixelRules::HoursHeight(visible, startHour), content);
        EXPECT_EQ(PixelRules::StartHourOffset(content, startHour), offset);
    }
}

// Pairs on both sides of each limit. An item 10 high at -7 shows 3 pixels and counts as out of the
// view; at -6 it shows 4 and does not.
TEST(PixelRules, Thresholds)
{
    using namespace PixelRules;
    EXPECT_TRUE(IsAboveView({0, -7, 10, 10}, 0));
    EXPECT_FALSE(IsAboveView({0, -6, 10, 10}, 0));
    EXPECT_TRUE(IsBelowView({0, 497, 10, 10}, 500));
    EXPECT_FALSE(IsBelowView({0, 496, 10, 10}, 500));
    EXPECT_THAT((std::array{ItemRowCount(100), ItemRowCount(40), ItemRowCount(200)}), ElementsAre(4, 2, 6));
    EXPECT_THAT((std::array{GetTotalString(3, 3), GetTotalString(5, 3), GetTotalString(9, 3)}),
                ElementsAre("", "+2", "+6"));
    EXPECT_EQ(DayWidth(1210), 604);
    EXPECT_EQ(DayWidth(1209), 1207);
}

TEST(MonthGrid, FollowsTheFirstDayOfTheWeek)
{
    const TemporaryHome home;
    // February 2021 begins on a Monday and has 28 days, so it fills 4 weeks exactly and 1 March
    // has no cell. August begins on a Sunday, the last day of its first week: 6 + 31 = 37 cells
    // need 6 weeks.
    EXPECT_EQ(MonthGrid(At("2021-02-14")).WeekCount, 4);
    EXPECT_EQ(MonthGrid(At("2021-08-01")).WeekCount, 6);
    EXPECT_EQ(MonthGrid(At("2021-02-14")).CellOf(At("2021-03-01")), -1);

    CalendarConfiguration::SetFirstDayOfWeek(DayOfWeek::Sunday);
    // Made after the first day has changed: 1 February now falls in the second cell, after 31
    // January, and 1 + 28 = 29 cells need a fifth week.
    const MonthGrid february(At("2021-02-14"));
    EXPECT_EQ(february.WeekCount, 5);
    EXPECT_EQ(february.Day(0), At("2021-01-31"));
    EXPECT_EQ(WeekHeaderDescription(WeekdayPattern::OneLetter).join(""), "SMTWTFS");
}

} // namespace
} // namespace Brevant

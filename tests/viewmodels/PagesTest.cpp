#include "common/colors/QuillonColors.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "viewmodels/calendar/ListViewModelManager.h"
#include "viewmodels/calendar/PageViewModelManagers.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ICalendarItem Item(const char* subject, const char* start, const char* end, const char* location = "")
{
    ICalendarItem item{{.Subject = subject, .Location = location, .StartDateTime = At(start), .EndDateTime = At(end)}};
    item.IsAllDay = !QString(start).contains(':');
    item.CategoryID = 1;
    return item;
}

template <class Page>
void Fill(Page& page, std::vector<ICalendarItem> items)
{
    page.SetItems(Page::Build(items, page.Shown()));
}

/// "subject time first-day+days/row"
QStringList Describe(std::span<const WeekCalendarItem> bars)
{
    QStringList texts;
    for (const WeekCalendarItem& bar : bars)
        texts += QString("%1 %2 %3+%4/%5")
                     .arg(bar.Subject, bar.Time)
                     .arg(bar.StartDay)
                     .arg(bar.NumberOfDays)
                     .arg(bar.Row)
                     .simplified();
    return texts;
}

QStringList Describe(const ListViewDayList& days)
{
    QStringList texts;
    for (const ListViewDay& day : days) {
        QString text = day.MonthVisible ? day.Month() : day.Date.ToString("d");
        for (const ListViewCalendarItem& item : day.CalendarItems)
            text += QString(" [%1|%2]").arg(item.Subject, item.TimeAndLocation);
        texts += text;
    }
    return texts;
}

class Pages : public testing::Test
{
protected:
    Pages() { QuillonColors::SetColorPalette(); }

private:
    TemporaryHome home_;
    ScopedClock clock_{"Europe/Amsterdam", "2024-03-13 10:00"};
};

TEST_F(Pages, ANightShowsOnBothDaysOfAWeekWithItsRealStart)
{
    WeekViewWeek week(At("2024-03-06 15:00"));
    Fill(week,
         {Item("Trip", "2024-03-01", "2024-03-06"), Item("Party", "2024-03-05 22:00", "2024-03-06 02:00", "Pub")});

    EXPECT_THAT(Describe(week.WholeDayCalendarItems()), ElementsAre("Trip 0+2/0"));
    EXPECT_THAT(week.CalendarItems(0), IsEmpty());
    ASSERT_EQ(week.CalendarItems(1).size(), 1u);
    ASSERT_EQ(week.CalendarItems(2).size(), 1u);
    EXPECT_EQ(week.CalendarItems(1)[0].EndDateTime, At("2024-03-06"));
    EXPECT_EQ(week.CalendarItems(2)[0].StartDateTime, At("2024-03-06"));
    EXPECT_EQ(week.CalendarItems(2)[0].Time, "22:00");
    EXPECT_EQ(week.CalendarItems(2)[0].Location, "");
}

TEST_F(Pages, ADayStacksItsAllDayItemsAndShowsLocations)
{
    DayViewDay day(At("2024-03-05 15:00"));
    Fill(day, {Item("Trip", "2024-03-01", "2024-03-08"), Item("Holiday", "2024-03-05", "2024-03-06"),
               Item("Lunch", "2024-03-05 12:00", "2024-03-05 13:00", "Canteen")});

    EXPECT_THAT(Describe(day.WholeDayCalendarItems()), ElementsAre("Trip 0+1/0", "Holiday 0+1/1"));
    ASSERT_EQ(day.CalendarItems(0).size(), 1u);
    EXPECT_EQ(day.CalendarItems(0)[0].Location, "Canteen");
    EXPECT_EQ(day.DayName() + '|' + day.WeekTitle(), "Tuesday 5|Week 10");
}

TEST_F(Pages, WeekHeadersNameEveryMonthAndYearOnce)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-13", "March 2024"},
        {"2024-03-03", "February / March 2024"},
        {"2025-12-31", "December 2025 / January 2026"},
    };
    for (const auto& [date, header] : cases) {
        const WeekViewWeek week(At(date));
        const QStringList parts{week.HeaderMonth1(), week.HeaderYear1(), week.MonthSeperator(), week.HeaderMonth2(),
                                week.HeaderYear2()};
        EXPECT_EQ(parts.join(' ').simplified(), header);
    }
}

TEST_F(Pages, AMonthGivesAShortNightOneCell)
{
    MonthViewMonth month(At("2024-03-13"));
    Fill(month,
         {Item("Short", "2024-03-04 23:00", "2024-03-05 06:00"), Item("Long", "2024-03-06 20:00", "2024-03-07 05:00"),
          Item("Weekend", "2024-03-09 10:00", "2024-03-11 10:00"),
          Item("Sunday", "2024-03-17 23:00", "2024-03-18 06:00"),
          Item("Moment", "2024-03-18 00:00", "2024-03-18 00:00")});

    EXPECT_THAT(Describe(month.Week(1).CalendarItems),
                ElementsAre("Short 23:00 0+1/0", "Long 20:00 2+2/0", "Weekend 10:00 5+3/0"));
    EXPECT_THAT(Describe(month.Week(2).CalendarItems), ElementsAre("Weekend 0+1/0", "Sunday 23:00 6+1/0"));
    EXPECT_THAT(Describe(month.Week(3).CalendarItems), ElementsAre("Moment 0:00 0+1/0"));
    EXPECT_THAT(month.Week(5).CalendarItems, IsEmpty());
}

TEST_F(Pages, EveryItemsToolTipGivesItsSubjectTimeAndPlace)
{
    const std::vector items = {Item("Budget planning", "2024-03-12 10:00", "2024-03-12 11:00", " Room\nCedar "),
                               Item("Fair", "2024-03-13", "2024-03-14", "12 Elm Street"),
                               Item("", "2024-03-14 09:30", "2024-03-14 10:00", "Desk"),
                               Item("Review", "2024-03-15 14:00", "2024-03-15 15:00"),
                               Item("Holiday", "2024-03-16", "2024-03-17")};
    const QStringList expected = {"Budget planning\n10:00  ·  Room Cedar", "Fair\n12 Elm Street",
                                  "(No title)\n9:30  ·  Desk", "Review\n14:00", "Holiday"};

    WeekViewWeek week(At("2024-03-13"));
    Fill(week, items);
    QStringList shown;
    for (int day = 0; day < 7; ++day) {
        for (const DayCalendarItemBase& item : week.CalendarItems(day))
            shown += item.ToolTip;
    }
    for (const WeekCalendarItem& bar : week.WholeDayCalendarItems())
        shown += bar.ToolTip;
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));

    MonthViewMonth month(At("2024-03-13"));
    Fill(month, items);
    shown.clear();
    for (const WeekCalendarItem& bar : month.Week(2).CalendarItems)
        shown += bar.ToolTip;
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));

    // A timed bar carried over from the week before shows no time on its face, but its tool tip gives it.
    MonthViewMonth trip(At("2024-03-13"));
    Fill(trip, {Item("Trade fair", "2024-03-09 10:00", "2024-03-12 16:00", "Hall 4")});
    ASSERT_EQ(trip.Week(2).CalendarItems.size(), 1U);
    EXPECT_EQ(trip.Week(1).CalendarItems.front().Time, "10:00");
    EXPECT_EQ(trip.Week(2).CalendarItems.front().Time, "");
    EXPECT_EQ(trip.Week(2).CalendarItems.front().ToolTip, "Trade fair\n10:00  ·  Hall 4");
}

TEST_F(Pages, AYearShowsOneBarADayCutToWeeksAndMonths)
{
    YearViewYear year(At("2024-06-01"));
    Fill(year, {Item("From last year", "2023-12-20", "2024-01-03"), Item("Three days", "2024-01-09", "2024-01-12"),
                Item("Covered", "2024-01-10 09:00", "2024-01-10 10:00"), Item("Tail", "2024-01-11", "2024-01-16"),
                Item("Night", "2024-01-17 23:00", "2024-01-18 05:00"), Item("Two months", "2024-01-30", "2024-02-03"),
                Item("Into next year", "2024-12-31", "2025-01-05")});

    const auto bars = [&](int month) {
        return std::vector<IWeekCalendarItemLocation>(year.CalendarItems(month).begin(),
                                                      year.CalendarItems(month).end());
    };
    using Bars = std::vector<IWeekCalendarItemLocation>;
    EXPECT_EQ(bars(0), (Bars{{0, 2, 0}, {1, 3, 1}, {4, 3, 1}, {0, 1, 2}, {2, 1, 2}, {1, 2, 4}}));
    EXPECT_EQ(bars(1), (Bars{{3, 2, 0}}));
    EXPECT_EQ(bars(11), (Bars{{1, 1, 5}}));
    EXPECT_EQ(year.Date(), At("2024-01-01"));
}

TEST_F(Pages, TheListHasAnEntryForEachDayOfAnItem)
{
    const std::vector items{Item("Earlier", "2024-12-20", "2024-12-30", "Alps"),
                            Item("Party", "2024-12-31 22:00", "2025-01-01 01:00", "Pub")};
    const Period period{At("2024-12-29"), At("2025-01-03")};

    EXPECT_THAT(Describe(ListViewModelManager::BuildDays(items, period, true)),
                ElementsAre("December", "29 [Earlier|Alps]", "30", "31 [Party|22:00 - 0:00 Pub]", "January 2025",
                            "1 [Party|0:00 - 1:00 Pub]", "2"));
    EXPECT_EQ(ListViewModelManager::BuildDays(items, period, false).size(), 5u);
}

TEST_F(Pages, TheListIsFlatAndIgnoresEqualDays)
{
    const std::vector items{Item("A", "2024-03-02 09:00", "2024-03-02 10:00"),
                            Item("B", "2024-03-02 11:00", "2024-03-02 12:00"),
                            Item("C", "2024-03-05 09:00", "2024-03-05 10:00")};
    const auto days = ListViewModelManager::BuildDays(items, {At("2024-03-01"), At("2024-04-01")}, false);
    ListViewModel list;
    int resets = 0;
    QObject::connect(&list, &ListViewModel::modelReset, [&] { ++resets; });
    list.SetDays(days);
    list.SetDays(days);

    EXPECT_EQ(resets, 1);
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.index(2).data(ListViewModel::Subject), "B");
    EXPECT_EQ(list.index(2).data(ListViewModel::IsFirstOfDay), false);
    EXPECT_THAT((std::array{list.RowOf(At("2024-03-02")), list.RowOf(At("2024-03-03")), list.RowOf(At("2024-03-06"))}),
                ElementsAre(0, 3, -1));
}

} // namespace
} // namespace Brevant

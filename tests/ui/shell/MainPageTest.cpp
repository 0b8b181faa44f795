#include "common/settings/ApplicationSettings.h"
#include "control/BrevantApplication.h"
#include "support/application/ApplicationTest.h"
#include "viewmodels/status/MenuBadgeViewModelManager.h"

#include <QImage>
#include <QTest>

namespace Brevant {
namespace {

struct BadgeCover;

struct MainPageTest : ApplicationTest
{
    BadgeCover CoverOfTheBadge(const char* name, int pointerY, const std::function<bool()>& badged,
                               const QString& screenshot);
    ViewSwitcher::Content Current() { return Page().Views().Current(); }
    DateTime SelectedDay() { return Page().Views().GetActiveControl().GetSelectedDateTime().Date(); }
};

TEST_F(MainPageTest, MenuShowsEveryViewAtTheDateOfTheOneBefore)
{
    service->Put({Appointment("Dentist", "2024-05-06 09:00")});
    LaunchWithAccount();
    Page().NavigateToView(ApplicationViewType::Day, At("2024-05-06"));

    const std::pair<const char*, ViewSwitcher::Content> entries[] = {
        {"btnWeek", ViewSwitcher::Week}, {"btnDay", ViewSwitcher::Day},   {"btnMonth", ViewSwitcher::Month},
        {"btnList", ViewSwitcher::List}, {"btnYear", ViewSwitcher::Year},
    };
    for (const auto& [button, content] : entries) {
        window.Click(button);
        EXPECT_EQ(Current(), content);
        EXPECT_EQ(SelectedDay().Month(), 5) << button;
    }

    window.Click("btnDay");
    window.Click("btnToday");
    EXPECT_EQ(SelectedDay(), At("2024-03-13"));
}

TEST_F(MainPageTest, KeyboardStaysWithTheCalendarAfterCommandsAndPopups)
{
    service->Put({Appointment("Dentist", "2024-03-14 09:00")});
    LaunchWithAccount();
    window.Click("btnToday");
    window.Press(Qt::Key_PageDown);
    EXPECT_EQ(SelectedDay().Month(), 4);

    window.Click("btnFilter");
    window.Click("Home");
    window.Press(Qt::Key_Escape);
    window.Press(Qt::Key_PageDown);
    EXPECT_EQ(SelectedDay().Month(), 5);

    Page().RestartAllViewsInstance();
    window.Press(Qt::Key_PageDown);
    EXPECT_EQ(SelectedDay().Month(), 6);
}

TEST_F(MainPageTest, OpensWithTheViewAndMenuAsTheyWereLeft)
{
    LaunchWithAccount();
    EXPECT_EQ(Current(), ViewSwitcher::Month);
    window.Click("btnYear");
    window.Click("btnMenu");
    Quit();

    Launch();
    EXPECT_EQ(Current(), ViewSwitcher::Year);
    EXPECT_FALSE(window.Find("btnYear"));
    Quit();

    ApplicationSettings::Instance().SetSetting<QString>("LastOpenedView", "year");
    Launch();
    EXPECT_EQ(Current(), ViewSwitcher::Month);
}

TEST_F(MainPageTest, NarrowWindowGetsTheListAndKeepsIt)
{
    LaunchWithAccount();
    window.Resize(600, 700);
    EXPECT_EQ(Current(), ViewSwitcher::Month);
    window.Resize(360, 700);
    EXPECT_EQ(Current(), ViewSwitcher::List);
    EXPECT_LE(window.Bounds("btnAdd").right(), 360);
    window.Screenshot("narrow");
    window.Resize(1200, 700);
    EXPECT_EQ(Current(), ViewSwitcher::List);
}

/// How many pixels of a button's icon a badge that appears there changes, and how many it changes around it.
struct BadgeCover
{
    int Icon = 0, Covered = 0, Changed = 0;

    BadgeCover(const QImage& plain, const QImage& badged, QRect button)
    {
        const QRgb ground = plain.pixel(button.left() + 2, button.center().y());
        for (int y = button.top() - 12; y <= button.bottom(); ++y) {
            for (int x = button.left(); x <= button.right() + 12; ++x) {
                const bool isIcon = button.contains(x, y) && plain.pixel(x, y) != ground;
                Icon += isIcon;
                Covered += isIcon && badged.pixel(x, y) != plain.pixel(x, y);
                Changed += badged.pixel(x, y) != plain.pixel(x, y);
            }
        }
    }
};

MemoryEvent Invitation()
{
    MemoryEvent invitation{Appointment("Party", "2024-03-20 20:00")};
    invitation.IsMeeting = true;
    invitation.RsvpStatus = RsvpType::NotReplied;
    return invitation;
}

/// Pixels of the button's icon before and after an invitation arrives, the pointer resting below it.
BadgeCover MainPageTest::CoverOfTheBadge(const char* name, int pointerY, const std::function<bool()>& badged,
                                         const QString& screenshot)
{
    const QRect button = window.Bounds(name).toAlignedRect();
    QTest::mouseMove(&window.Window(), {button.center().x(), pointerY});
    window.Settle();
    const QImage plain = window.Window().grabWindow();

    service->Put(Invitation());
    Synchronise();
    EXPECT_TRUE(WaitUntil(badged));
    window.Settle();
    const BadgeCover cover(plain, window.Window().grabWindow(), button);
    window.Screenshot(screenshot);
    EXPECT_GT(cover.Icon, 40);
    EXPECT_GT(cover.Changed, 100) << "the badge shows";
    return cover;
}

TEST_F(MainPageTest, TheBadgeOfTheClosedMenuLeavesItsIconWhole)
{
    LaunchWithAccount();
    window.Click("btnMenu");
    const auto shown = [&] {
        const auto* badge = Page().property("menuBadge").value<MenuBadgeViewModel*>();
        return badge && badge->HamburgerCount() == 1;
    };
    EXPECT_EQ(CoverOfTheBadge("btnMenu", 600, shown, "menu-badge").Covered, 0);
}

TEST_F(MainPageTest, TheBadgeOfTheNarrowRailLeavesItsIconWhole)
{
    LaunchWithAccount();
    window.Resize(360, 760);
    ASSERT_TRUE(window.Shows("btnInvites"));
    ASSERT_TRUE(window.Item("btnInvites").property("compact").toBool());
    const auto shown = [&] { return window.Item("btnInvites").property("badge") == 1; };
    EXPECT_EQ(CoverOfTheBadge("btnInvites", 700, shown, "rail-badge").Covered, 0);
}

TEST_F(MainPageTest, UntickedCalendarHidesAtOnceAndAfterARestart)
{
    service->Calendars.push_back({"work", "Work", 4});
    service->Put({Appointment("Dentist", "2024-03-14 09:00")});
    service->Put({Appointment("Review", "2024-03-15 09:00")}, "work");
    LaunchWithAccount();
    ASSERT_TRUE(window.Shows("Review"));

    window.Click("btnFilter");
    window.Click("Work");
    window.Screenshot("filter");
    EXPECT_TRUE(window.Hides("Review"));
    EXPECT_TRUE(window.Find("Dentist"));
    Quit();

    Launch();
    ASSERT_TRUE(window.Shows("Dentist"));
    EXPECT_FALSE(window.Find("Review"));
    EXPECT_EQ(window.Item("btnFilter").property("checked"), true);
}

TEST_F(MainPageTest, NewDayKeepsTheDateUnlessTheUserFollowsToday)
{
    // Every ten minutes for an hour: the occurrences kept of it last for twelve days unless they are made anew.
    service->Put({Series("Ticks", "2024-03-01 00:00", RecurrencePatternRule("FREQ=MINUTELY;INTERVAL=10", {}))});
    LaunchWithAccount();
    window.Click("btnDay");
    const auto ticksOn = [&](const char* day) {
        return BrevantApplication::Instance().GetModel().GetCalendarItems(At(day), At(day).AddDays(1)).size();
    };
    EXPECT_EQ(ticksOn("2024-03-13"), 149u);

    // The same number in another month.
    clock.Set(At("2024-04-13 00:00"));
    const QPointer before = &Page().Views().GetActiveControl();
    Page().DayTransitions().Check();
    EXPECT_TRUE(WaitUntil([&] { return before.isNull(); }));
    EXPECT_EQ(SelectedDay(), At("2024-03-13"));
    EXPECT_TRUE(WaitUntil([&] { return ticksOn("2024-04-13") == 149; }));

    ApplicationSettings::Instance().FollowCurrentDay.Set(true);
    clock.Set(At("2024-05-01 00:00"));
    Page().DayTransitions().Check();
    EXPECT_EQ(SelectedDay(), At("2024-05-01"));
    window.Click("btnMonth");
    EXPECT_EQ(SelectedDay(), At("2024-05-01"));
}

TEST_F(MainPageTest, AddSaysSoWhenNoCalendarTakesAppointments)
{
    service->Calendars[0].IsWritable = false;
    LaunchWithAccount();
    window.Click("btnAdd");
    window.Screenshot("add");
    window.Click("New appointment");
    ASSERT_TRUE(window.Shows("OK"));
    EXPECT_THAT(window.Texts().join(' ').toStdString(), testing::HasSubstr("takes new appointments"));
    window.Click("OK");
}

TEST_F(MainPageTest, SynchroniseFetchesWhatIsNew)
{
    LaunchWithAccount();
    service->Put({Appointment("Dentist", "2024-03-14 09:00")});
    window.Click("btnSync");
    EXPECT_TRUE(window.Shows("Dentist"));
}

TEST(MainPageRulesTest, AddProposesTheNextQuarterOfAnHour)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-13 10:00", "2024-07-01 10:15"}, {"2024-03-13 10:14:59", "2024-07-01 10:15"},
        {"2024-03-13 10:15", "2024-07-01 10:30"}, {"2024-03-13 10:52", "2024-07-01 11:00"},
        {"2024-03-13 23:50", "2024-07-02 00:00"},
    };
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(MainPage::ProposedStart(At("2024-07-01 08:00"), At(now)), At(expected)) << now;
}

TEST(MainPageRulesTest, DurationChoosesTheView)
{
    const TimeSpan tick = TimeSpan::FromTicks(1);
    const std::pair<TimeSpan, ApplicationViewType> cases[] = {
        {TimeSpan::FromDays(1), ApplicationViewType::Day},
        {TimeSpan::FromDays(1) + tick, ApplicationViewType::Week},
        {TimeSpan::FromDays(7), ApplicationViewType::Week},
        {TimeSpan::FromDays(7) + tick, ApplicationViewType::Month},
    };
    for (const auto& [duration, view] : cases)
        EXPECT_EQ(ViewSwitcher::GetViewFromDuration(duration), view);
}

} // namespace
} // namespace Brevant

#include "common/colors/Category.h"
#include "common/colors/QuillonColors.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/CalendarConfiguration.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "viewmodels/settings/AppointmentOptionsSettings.h"
#include "viewmodels/settings/ColorSettings.h"
#include "viewmodels/settings/RemindersSettings.h"
#include "viewmodels/settings/SettingRow.h"
#include "viewmodels/settings/SyncOptionsSettings.h"
#include "viewmodels/settings/ViewOptionsSettings.h"

namespace Brevant {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

std::vector<std::optional<int>> Minutes(const std::vector<AppointmentViewReminder>& choices)
{
    std::vector<std::optional<int>> minutes;
    for (const auto& choice : choices)
        minutes.push_back(choice.Minutes);
    return minutes;
}

QStringList Texts(const std::vector<AppointmentViewReminder>& choices)
{
    QStringList texts;
    for (const auto& choice : choices)
        texts << choice.FormattedValue();
    return texts;
}

class SettingsChoicesTest : public testing::Test
{
protected:
    TemporaryHome home;
    ApplicationSettings& settings = ApplicationSettings::Instance();
};

TEST_F(SettingsChoicesTest, ListsAreKeptAndHoldTheirValuesInOrder)
{
    auto& sync = SyncOptionsSettings::Instance();
    EXPECT_EQ(&sync.BackgroundSynchronisationIntervals(), &sync.BackgroundSynchronisationIntervals());
    EXPECT_THAT(Minutes(sync.BackgroundSynchronisationIntervals()), ElementsAre(0, 480, 720, 1440, std::nullopt));
    EXPECT_THAT(Texts(sync.BackgroundSynchronisationIntervals()),
                ElementsAre("Whenever a change is reported", "8 Hours", "12 Hours", "1 Day", "None"));
    EXPECT_THAT(Minutes(sync.OtherBackgroundSynchronisationIntervals()),
                ElementsAre(60, 120, 240, 480, 720, 1440, std::nullopt));

    auto& reminders = RemindersSettings::Instance();
    EXPECT_THAT(Minutes(reminders.BirthdayReminders()), ElementsAre(std::nullopt, 0, 360, 540, 720, 900, 1800));
    EXPECT_EQ(reminders.DefaultReminderTimes().size(), 18);
    EXPECT_NE(&reminders.DefaultReminderTimes(), &reminders.DefaultReminderWholeDays());

    EXPECT_THAT(Minutes(AppointmentOptionsSettings::Instance().DefaultAppointmentLengths()),
                ElementsAre(5, 10, 15, 20, 25, 30, 45, 60, 75, 90, 120, 240, 360, 480));
}

TEST_F(SettingsChoicesTest, HistoryReadsInMonthsOrWholeYears)
{
    QStringList texts;
    for (const auto& interval : SyncOptionsSettings::Instance().HistoryIntervals())
        texts << interval.FormattedValue();
    EXPECT_THAT(texts, ElementsAre("3 months", "6 months", "1 year", "2 years", "3 years"));
}

TEST_F(SettingsChoicesTest, ViewChoicesFollowTheWeekAndTheClock)
{
    auto& view = ViewOptionsSettings::Instance();
    QStringList days;
    for (const auto& day : view.WeekStartDays())
        days << day.DayName;
    EXPECT_THAT(days, ElementsAre("Saturday", "Sunday", "Monday"));

    CalendarConfiguration::SetFirstDayOfWeek(DayOfWeek::Monday);
    EXPECT_EQ(&view.SelectedWeekStartDay(), &view.WeekStartDays()[2]);
    view.SetSelectedWeekStartDay(view.WeekStartDays()[0]);
    EXPECT_EQ(CalendarConfiguration::FirstDayOfWeek(), DayOfWeek::Saturday);

    const auto hours = ViewOptionsSettings::DayStartHours();
    ASSERT_EQ(hours.size(), 13);
    EXPECT_EQ(hours.front().Name, "00:00");
    EXPECT_EQ(hours.back().Name, "12:00");
    EXPECT_EQ(view.TimeFormats()[1].Value, TimeDisplayFormat::Hours12AmPm);
}

TEST_F(SettingsChoicesTest, DefaultCalendarIsFoundByItsOwnIdOrAnOldProviderId)
{
    auto& appointments = AppointmentOptionsSettings::Instance();
    const QUuid work = QUuid::createUuid();
    appointments.SetDefaultCalendars(
        {{QUuid::createUuid(), "home-1", "Home", "me@example.org", 8}, {work, "work-1", "Work", "me@example.org", 4}});

    EXPECT_EQ(appointments.IndexOfDefaultCalendar(std::nullopt), 0);
    EXPECT_EQ(appointments.IndexOfDefaultCalendar(work.toString(QUuid::WithoutBraces)), 2);
    EXPECT_EQ(appointments.IndexOfDefaultCalendar("work-1"), 2);
    EXPECT_EQ(appointments.IndexOfDefaultCalendar(QUuid::createUuid().toString()), -1);
    EXPECT_EQ(AppointmentOptionsSettings::StoredDefaultCalendar(appointments.DefaultCalendarItemssource()[2]),
              work.toString(QUuid::WithoutBraces));
    EXPECT_EQ(AppointmentOptionsSettings::StoredDefaultCalendar(AppointmentOptionsSettings::EmptyCalendar),
              std::nullopt);
}

TEST_F(SettingsChoicesTest, ColoursFollowThePaletteAndLeaveOutBirthdays)
{
    EXPECT_THAT(ColorSettings::Categories(), Not(Contains(Category::BirthdayCategoryID)));

    settings.ColorPalette.Set(QuillonColors::ColorPalette::Modern);
    QuillonColors::SetColorPalette();
    ColorSettings colors;
    const std::vector<QColor> modern = colors.Colors();
    settings.ColorPalette.Set(QuillonColors::ColorPalette::Classic);
    QuillonColors::SetColorPalette();
    EXPECT_EQ(colors.Colors(), modern);
    colors.ReloadColors();
    EXPECT_NE(colors.Colors(), modern);
    EXPECT_EQ(colors.Colors().size(), modern.size());
}

TEST_F(SettingsChoicesTest, RowShowsTheStoredChoiceAndWritesOnlyAChange)
{
    const std::vector<std::optional<int>> values{0, 480, 720, 1440, std::nullopt};
    auto row = SettingRow::Choice("cboInterval", "Interval", settings.BackgroundSyncIntervalInMinutes, values,
                                  {"At once", "8", "12", "24", "None"});
    int followUps = 0;
    row->Then([&] { ++followUps; });

    settings.BackgroundSyncIntervalInMinutes.Set(30);
    row->Load();
    EXPECT_EQ(row->CurrentIndex(), -1);

    settings.BackgroundSyncIntervalInMinutes.Set(720);
    row->Load();
    EXPECT_EQ(row->CurrentIndex(), 2);
    row->choose(2);
    EXPECT_EQ(followUps, 0);

    row->choose(4);
    EXPECT_EQ(settings.BackgroundSyncIntervalInMinutes(), std::nullopt);
    EXPECT_EQ(row->CurrentIndex(), 4);
    EXPECT_EQ(followUps, 1);

    row->choose(7);
    EXPECT_EQ(settings.BackgroundSyncIntervalInMinutes(), std::nullopt);
    EXPECT_EQ(followUps, 1);
}

TEST_F(SettingsChoicesTest, RowThatFailsToStoreShowsTheStoredValueAgain)
{
    bool stored = false;
    auto row = SettingRow::Switch(
        "tglFlaky", "Flaky", [&] { return stored; }, [](bool) { throw std::runtime_error("The disk is full"); });
    row->ReportingErrorsOnly();
    int followUps = 0;
    row->Then([&] { ++followUps; });
    row->Load();

    row->toggle(true);
    EXPECT_FALSE(row->Checked());
    EXPECT_EQ(followUps, 0);
}

TEST_F(SettingsChoicesTest, RowWhoseFollowUpStoresShowsOnlyWhatIsStored)
{
    // As the history, which the application stores as it moves the window of appointments.
    const std::vector<int> months{3, 6, 12};
    auto row = SettingRow::Choice(
        "cboHistory", "History", {"3", "6", "12"},
        [&] { return int(std::ranges::find(months, settings.MaxHistoryDataInMonths()) - months.begin()); }, [](int) {});
    std::vector<int> shownWhileStoring;
    bool fails = true;
    row->ThenAwait(
        [&](int index) -> QCoro::Task<> {
            shownWhileStoring.push_back(row->CurrentIndex());
            if (fails)
                throw std::runtime_error("The window cannot move");
            settings.MaxHistoryDataInMonths.Set(months.at(index));
            co_return;
        },
        false);
    settings.MaxHistoryDataInMonths.Set(6);
    row->Load();

    row->choose(2);
    EXPECT_EQ(settings.MaxHistoryDataInMonths(), 6);
    EXPECT_EQ(row->CurrentIndex(), 1);

    fails = false;
    row->choose(2);
    EXPECT_EQ(settings.MaxHistoryDataInMonths(), 12);
    EXPECT_EQ(row->CurrentIndex(), 2);
    EXPECT_THAT(shownWhileStoring, ElementsAre(1, 1));
    EXPECT_EQ(home.ErrorReports().size(), 1u);
}

} // namespace
} // namespace Brevant

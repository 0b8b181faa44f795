#include "SettingsWindow.h"
#include "common/colors/Category.h"
#include "common/text/Localizer.h"
#include "common/time/CalendarConfiguration.h"
#include "control/BrevantApplication.h"
#include "platform/notifications/NotificationStore.h"

namespace Brevant {
namespace {

using testing::IsEmpty;
using Manager = SettingsSideBarManager;
using Reminders = ApplicationSettings::ReminderSettings;

const std::vector<ScheduledNotification> kStaleTile{{"stale", QDateTime(), QDateTime()}};

struct SideBarsTest : SettingsWindow
{
    void MarkTileStale() { NotificationStore(NotificationKind::Tile).Write(kStaleTile); }
    bool IsTileStale() { return NotificationStore(NotificationKind::Tile).Read() == kStaleTile; }

    ICalendar Calendar(const QString& name)
    {
        for (const CalendarView& view : BrevantApplication::Instance().GetCalendars()) {
            if (view.Calendar.Name == name)
                return view.Calendar;
        }
        throw std::runtime_error("No calendar " + name.toStdString());
    }

    bool HasSynchronised(const QString& subject)
    {
        return !BrevantApplication::Instance().GetModel().SearchCalendarItems(subject, true, 1).empty();
    }
};

TEST_F(SideBarsTest, StandAtTheRightEdgeAndBackOpensTheParent)
{
    LaunchWithAccount();
    window.Resize(1000, 700);
    window.Click("btnSettings");
    ASSERT_TRUE(window.Shows("btnOptions"));
    EXPECT_EQ(SideBarAround("btnOptions"), QRectF(654, 0, 346, 700));
    EXPECT_FALSE(window.Find("btnBack"));

    window.Click("btnOptions");
    ASSERT_TRUE(window.Shows("btnViewOptions"));
    window.Click("btnViewOptions");
    ASSERT_TRUE(window.Shows("tglWeeknumbers"));
    EXPECT_EQ(SideBars().OpenSideBars(), 1);
    window.Resize(360, 640);
    EXPECT_EQ(SideBarAround("tglWeeknumbers"), QRectF(14, 0, 346, 640));
    window.Screenshot("settings-view-options-narrow");

    window.Click("btnBack");
    ASSERT_TRUE(window.Shows("btnViewOptions"));
    window.Click("btnBack");
    ASSERT_TRUE(window.Shows("btnAccounts"));
    window.ClickAt({5, 300});
    EXPECT_TRUE(window.Hides("btnAccounts"));
    EXPECT_EQ(SideBars().OpenSideBars(), 0);
}

TEST_F(SideBarsTest, OpeningThemChangesNothingAndReschedulesNothing)
{
    LaunchWithAccount();
    // Values that no side bar shows as they are, and that a careless one would replace.
    settings.SetReminders({45, std::nullopt, 1800});
    settings.MaxHistoryDataInMonths.Set(36);
    settings.BackgroundSyncIntervalInMinutes.Set(30);
    settings.CaldavBackgroundSyncIntervalInMinutes.Set(std::nullopt);
    settings.DayStartHour.Set(13);
    settings.DefaultCalendarID.Set(QUuid::createUuid().toString());
    settings.DefaultAppointmentLengthInMinutes.Set(7);
    settings.ShowWeeknumbers.Set(false);
    settings.HttpsOnly.Set(false);
    settings.TaskColorID.Set(3);
    const auto stored = [&] {
        return QStringList{
            QString::number(settings.Reminders().DefaultAppointmentReminderInMinutes.value_or(-1)),
            QString::number(settings.Reminders().BirthdayReminderInMinutes.value_or(-1)),
            QString::number(settings.Reminders().DefaultWholeDayAppointmentReminderInMinutes.value_or(-1)),
            QString::number(settings.MaxHistoryDataInMonths()),
            QString::number(settings.BackgroundSyncIntervalInMinutes().value_or(-1)),
            QString::number(settings.CaldavBackgroundSyncIntervalInMinutes().value_or(-1)),
            QString::number(settings.DayStartHour()),
            settings.DefaultCalendarID().value_or(""),
            QString::number(settings.DefaultAppointmentLengthInMinutes()),
            QString::number(settings.ShowWeeknumbers()),
            QString::number(settings.HttpsOnly()),
            QString::number(settings.TaskColorID()),
            EnumName(settings.ColorPalette()),
            EnumName(settings.FirstDayOfWeek())};
    };
    const QStringList before = stored();
    MarkTileStale();
    service->Requests.Take();

    for (const auto show : {&Manager::ShowMainSettings, &Manager::ShowOptionsSettings, &Manager::ShowAccountSettings,
                            &Manager::ShowAboutSettings, &Manager::ShowViewSettings, &Manager::ShowAppointmentSettings,
                            &Manager::ShowReminderSettings, &Manager::ShowSynchronisationSettings,
                            &Manager::ShowSecuritySettings, &Manager::ShowLiveTileSettings, &Manager::ShowColorSettings,
                            &Manager::ShowStartupDialogSettings, &Manager::ShowDebugSettings}) {
        (SideBars().*show)();
        Settle();
    }
    EXPECT_EQ(SideBars().OpenSideBars(), 13);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(IsTileStale());
    EXPECT_THAT(service->Requests.Take(), IsEmpty());
}

TEST_F(SideBarsTest, OneReminderChangedKeepsTheOtherTwoReschedulesAndStays)
{
    MemoryContact ann;
    ann.Id = "ann";
    ann.DisplayName = "Ann";
    ann.HasBirthDate = true;
    ann.BirthDateMonth = 3;
    ann.BirthDateDay = 20;
    service->Contacts.push_back(ann);
    LaunchWithAccount();
    const auto birthdayReminders = [] {
        return std::ranges::count_if(NotificationStore(NotificationKind::Toast).Read(), [](const auto& toast) {
            return toast.Document.contains(Localizer::GetString("Birthday"));
        });
    };
    EXPECT_EQ(birthdayReminders(), 1);
    MarkTileStale();
    SideBars().ShowReminderSettings();
    ASSERT_TRUE(window.Shows("cboBirthdayReminders"));
    EXPECT_EQ(Shown("cboBirthdayReminders"), "6 Hours");
    window.Screenshot("settings-reminders");

    // The wheel scrolls an open list of choices.
    window.Click("cboDefaultReminderTime");
    QQuickItem& choices = window.Item("cboDefaultReminderTimeList");
    const qreal top = choices.property("contentY").toReal();
    window.Wheel(window.Bounds("cboDefaultReminderTimeList").center().toPoint(), -2);
    EXPECT_TRUE(WaitUntil([&] { return choices.property("contentY").toReal() > top; }));
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Hides("cboDefaultReminderTimeList"));
    EXPECT_TRUE(window.Shows("cboBirthdayReminders"));

    Choose("cboBirthdayReminders", "None");
    EXPECT_EQ(settings.Reminders(), (Reminders{15, 720, std::nullopt}));
    EXPECT_TRUE(WaitUntil([&] { return !IsTileStale(); }));
    EXPECT_EQ(birthdayReminders(), 0);
    Quit();

    Launch();
    SideBars().ShowReminderSettings();
    ASSERT_TRUE(window.Shows("cboBirthdayReminders"));
    EXPECT_EQ(Shown("cboBirthdayReminders"), "None");
    EXPECT_EQ(Shown("cboDefaultReminderTime"), "15 Minutes");
    EXPECT_EQ(Shown("cboDefaultReminderWholeDay"), "12 Hours");
}

TEST_F(SideBarsTest, DirectSynchronisationStartsOneAtOnce)
{
    LaunchWithAccount();
    service->Put({Appointment("Dentist", "2024-03-14 09:00")});
    SideBars().ShowSynchronisationSettings();
    ASSERT_TRUE(window.Shows("cboBackgroundSynchronisationInterval"));

    Choose("cboBackgroundSynchronisationInterval", "Whenever a change is reported");
    EXPECT_EQ(settings.BackgroundSyncIntervalInMinutes(), 0);
    EXPECT_TRUE(WaitUntil([&] { return HasSynchronised("Dentist"); }));

    service->Put({Appointment("Review", "2024-03-15 09:00")});
    Choose("cboBackgroundSynchronisationInterval", "None");
    Choose("cboCaldavBackgroundSynchronisationInterval", "2 Hours");
    EXPECT_EQ(settings.BackgroundSyncIntervalInMinutes(), std::nullopt);
    EXPECT_EQ(settings.CaldavBackgroundSyncIntervalInMinutes(), 120);
    EXPECT_FALSE(HasSynchronised("Review"));

    Choose("cboHistory", "1 year");
    EXPECT_EQ(settings.MaxHistoryDataInMonths(), 12);
    EXPECT_TRUE(WaitUntil([&] { return HasSynchronised("Review"); }));
}

TEST_F(SideBarsTest, DebugOpensOnlyWithControlHeldOrOnceItIsOn)
{
    LaunchWithAccount();
    SideBars().ShowOptionsSettings();
    window.Click("btnDebugOptions");
    EXPECT_TRUE(window.Hides("btnDebugOptions"));
    EXPECT_FALSE(window.Find("tsDebugIsOn"));

    SideBars().ShowOptionsSettings();
    window.Click("btnDebugOptions", Qt::ControlModifier);
    ASSERT_TRUE(window.Shows("tsDebugIsOn"));
    Toggle("tsDebugIsOn");
    EXPECT_TRUE(settings.DebugIsOn());

    window.Click("btnBack");
    window.Click("btnDebugOptions");
    EXPECT_TRUE(window.Shows("tsDebugIsOn"));
}

TEST_F(SideBarsTest, ViewOptionsTakeEffectAndSurviveARestart)
{
    LaunchWithAccount();
    Page().NavigateToView(ApplicationViewType::Week, At("2024-03-13"));
    ASSERT_TRUE(window.Shows("Week 11"));
    SideBars().ShowViewSettings();
    ASSERT_TRUE(window.Shows("cboWeekStartDay"));
    Toggle("tglWeeknumbers");
    EXPECT_TRUE(window.Hides("Week 11"));
    Choose("cboWeekStartDay", "Sunday");
    Choose("cboTimeFormat", "12 hours (1:00 PM)");
    EXPECT_EQ(CalendarConfiguration::FirstDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(TimeConfiguration::TimeDisplayFormat(), TimeDisplayFormat::Hours12AmPm);
    EXPECT_FALSE(settings.ShowWeeknumbers());
    Quit();

    Launch();
    EXPECT_EQ(CalendarConfiguration::FirstDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(TimeConfiguration::TimeDisplayFormat(), TimeDisplayFormat::Hours12AmPm);
    SideBars().ShowViewSettings();
    ASSERT_TRUE(window.Shows("cboWeekStartDay"));
    EXPECT_EQ(Shown("cboWeekStartDay"), "Sunday");
    EXPECT_FALSE(IsOn("tglWeeknumbers"));
    EXPECT_TRUE(IsOn("tglRoundedCorners"));
}

TEST_F(SideBarsTest, DefaultCalendarIsStoredByItsOwnId)
{
    service->Calendars.push_back({"work", "Work", 4});
    LaunchWithAccount();
    SideBars().ShowAppointmentSettings();
    ASSERT_TRUE(window.Shows("cboDefaultCalendar"));
    EXPECT_TRUE(WaitUntil([&] { return Shown("cboDefaultCalendar") == "Ask each time"; }));
    window.Click("cboDefaultCalendar");
    window.Screenshot("settings-new-appointments");
    window.Press(Qt::Key_Escape);

    Choose("cboDefaultCalendar", "Work");
    EXPECT_EQ(settings.DefaultCalendarID(), Calendar("Work").CalendarID.toString(QUuid::WithoutBraces));
    Choose("cboDefaultAppointmentLength", "30 Minutes");
    EXPECT_EQ(settings.DefaultAppointmentLengthInMinutes(), 30);
    Choose("cboDefaultCalendar", "Ask each time");
    EXPECT_EQ(settings.DefaultCalendarID(), std::nullopt);
}

TEST_F(SideBarsTest, ColoursOfCalendarsTasksAndThePalette)
{
    LaunchWithAccount();
    // As the last step of adding an account asks.
    Q_EMIT Page().GetDestinations().Accounts().ColorSettingsRequested();
    ASSERT_TRUE(window.Shows("cboCalendarColor"));
    EXPECT_EQ(Shown("cboCalendarColor"), "Blue");
    window.Screenshot("settings-colours");

    Choose("cboCalendarColor", "Ochre");
    EXPECT_EQ(Calendar("Home").CategoryID, 9);
    Choose("cboTaskColor", "Magenta");
    EXPECT_EQ(settings.TaskColorID(), 16);
    EXPECT_EQ(Category::GetTaskColorID(), 16);

    const QVariant classic = window.Item("cboTaskColor").property("swatches");
    Toggle("tglModernPalette");
    EXPECT_EQ(settings.ColorPalette(), QuillonColors::ColorPalette::Modern);
    EXPECT_NE(window.Item("cboTaskColor").property("swatches"), classic);
    EXPECT_EQ(Shown("cboTaskColor"), "Magenta");
}

TEST_F(SideBarsTest, TrayChoicesRescheduleEveryTime)
{
    LaunchWithAccount();
    SideBars().ShowLiveTileSettings();
    ASSERT_TRUE(window.Shows("CalendarCheckBox"));
    EXPECT_TRUE(IsOn("CalendarCheckBox"));
    window.Screenshot("settings-tray");

    MarkTileStale();
    Toggle("CalendarCheckBox");
    EXPECT_TRUE(Calendar("Home").HideOnLiveTile);
    EXPECT_TRUE(WaitUntil([&] { return !IsTileStale(); }));

    MarkTileStale();
    Toggle("TaskCheckBox");
    EXPECT_TRUE(settings.HideTasksOnLiveTile());
    EXPECT_TRUE(WaitUntil([&] { return !IsTileStale(); }));
}

TEST_F(SideBarsTest, AccountsLeadToTheirSettingsOneDialogAtATime)
{
    LaunchWithAccount();
    SideBars().ShowAccountSettings();
    ASSERT_TRUE(window.Shows("CalDAV"));
    window.Click("CalDAV");
    ASSERT_TRUE(window.Shows("btnRemoveAccount"));

    SideBars().ShowAccountSettings();
    window.Click("AddAccount");
    EXPECT_TRUE(window.Shows(Localizer::GetString("AccountDialogAlreadyOpen")));
    EXPECT_FALSE(window.Find("AddAccount"));
}

TEST_F(SideBarsTest, DialogsOpenOverTheOptionsWhichStay)
{
    home.SetDeploymentSetting("Desktop/LockScreenUrl", "settings://notifications");
    LaunchWithAccount();
    int theming = 0;
    SettingsSideBarManager manager(BrevantApplication::Instance(), Page(), Page().GetDestinations().Accounts(),
                                   {.ShowTheming = [&] { ++theming; }});
    manager.ShowOptionsSettings();
    ASSERT_TRUE(window.Shows("btnTheming"));
    EXPECT_FALSE(window.Find("btnEmojiOptions"));

    window.Click("btnTheming");
    window.Click("btnLockScreen");
    Settle();
    EXPECT_EQ(theming, 1);
    EXPECT_EQ(manager.OpenSideBars(), 1);
    EXPECT_TRUE(window.Find("btnTheming"));
}

TEST_F(SideBarsTest, AboutShowsTheInstallationAndOnlyTheLinksThatAreSet)
{
    LaunchWithAccount();
    SideBars().ShowAboutSettings();
    ASSERT_TRUE(window.Shows("txtApplicationID"));
    EXPECT_FALSE(window.Find("btnContactUs")) << "a deployment that names no way to support";

    home.SetDeploymentSetting("Maker/Website", "https://quillon.example.org");
    SideBars().ShowAboutSettings();
    ASSERT_TRUE(window.Shows("txtApplicationID"));
    EXPECT_EQ(window.Item("txtApplicationID").property("text").toString(), settings.ApplicationID());
    EXPECT_FALSE(settings.ApplicationID().isEmpty());
    EXPECT_TRUE(window.Find("https://quillon.example.org"));
    EXPECT_FALSE(window.Find("btnCheckForUpdates"));
    // The web site holds the questions page, so support can be reached.
    ASSERT_TRUE(window.Find("btnContactUs"));
    window.Click("btnContactUs");
    EXPECT_TRUE(window.Shows("btnFaq"));
}

} // namespace
} // namespace Brevant

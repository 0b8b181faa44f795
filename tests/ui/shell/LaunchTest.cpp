#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "platform/Folders.h"
#include "support/application/ApplicationTest.h"

#include <QDir>

namespace Brevant {
namespace {

using LaunchTest = ApplicationTest;
using testing::ElementsAre;
using enum LaunchParameters::LaunchMethod;

TEST_F(LaunchTest, CommandLineNamesTheActivation)
{
    const std::pair<QStringList, LaunchParameters> cases[] = {
        {{}, {}},
        {{"--toast", "toast:abc"}, {.Method = FromToast, .AppointmentIDFromToast = "abc"}},
        {{"--toast", "Toast:abc"}, {}},
        {{"--toast"}, {}},
        {{"WEBCALS://host/A.ics"}, {.Method = FromProtocolWebCal, .ProtocolUri = "WEBCALS://host/A.ics"}},
        {{"biz.morvane.quillon:/x?code=1"},
         {.Method = FromProtocolOAuth, .ProtocolUri = "biz.morvane.quillon:/x?code=1"}},
        {{"file:///tmp/a%20b.ics", "/tmp/c.ics"}, {.Method = FromIcsFile, .IcsFile = "/tmp/a b.ics"}},
        {{"webcal.ics"}, {.Method = FromIcsFile, .IcsFile = QDir::currentPath() + "/webcal.ics"}},
        {{"mailto:sam@example.org"}, {}},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_TRUE(LaunchParameters::FromArguments(arguments) == expected);
        EXPECT_TRUE(LaunchParameters::FromArguments(expected.ToArguments()) == expected);
    }
}

TEST_F(LaunchTest, ToastGoesToItsItemWithoutSynchronisingAgain)
{
    service->Put({Appointment("Dentist", "2024-06-04 09:00")});
    LaunchWithAccount();
    const auto selectedMonth = [&] { return Page().Views().GetActiveControl().GetSelectedDateTime().Month(); };
    std::atomic<int> syncs = 0;
    const auto counting = BrevantApplication::Instance().SyncFinished.Subscribe([&](const auto&) { ++syncs; });

    Launch({"--toast", "toast:" + UniqueModelID::New().ToString()});
    Launch({"--toast", "toast:nonsense"});
    Launch({home.Path("missing.ics")});
    EXPECT_EQ(selectedMonth(), 3);

    Launch({"--toast", "toast:" + IdOf("Dentist").ToString()});
    EXPECT_EQ(selectedMonth(), 6);
    WaitForWorkers();
    EXPECT_EQ(syncs, 0);
}

TEST_F(LaunchTest, OpenedFileWarnsOfWhatIsLeftOutAndStoresNothing)
{
    LaunchWithAccount();
    QFile file(home.Path("two.ics"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
        "BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Choir\r\nDTSTART:20240314T190000\r\nRRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:Concert\r\nDTSTART:20240601T200000\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n");
    file.close();

    auto launch = app->OnAppLaunched(LaunchParameters::FromArguments({file.fileName()}));
    for (const char* warning : {"MultipleEventsInIcsFileNotSupported", "RecurrenceInIcsFileNotSupported"}) {
        ASSERT_TRUE(window.Shows(Localizer::GetString(warning)));
        window.Click("OK");
    }
    window.Await(launch);
    EXPECT_TRUE(home.ErrorReports().empty());
    EXPECT_TRUE(BrevantApplication::Instance().GetModel().SearchCalendarItems("Choir", true, 1).empty());
}

TEST_F(LaunchTest, DamagedDatabaseIsNamedAndEndsTheApplication)
{
    QFile database(Folders::Shared("TarnDatabase") + "/Quillon.db");
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.write(QByteArray(4096, 'x'));
    database.close();

    window.AllowUnexpectedErrors();
    bool ended = false;
    app = std::make_unique<App>([&] { ended = true; });
    Launch();
    ASSERT_TRUE(window.Shows("Error"));
    EXPECT_THAT(window.Texts().join(' ').toStdString(), testing::HasSubstr("damaged"));
    window.Click("OK");
    EXPECT_TRUE(WaitUntil([&] { return ended; }));
}

TEST_F(LaunchTest, StartupDialogsComeAtTheirStarts)
{
    using enum StartupDialog;
    LaunchWithAccount();
    auto& settings = ApplicationSettings::Instance();
    settings.SetSetting("ApplicationStartCountHalvrnIntegrationMessage", 0);

    std::vector<std::pair<int, StartupDialog>> shown;
    for (int start = 1; start <= 9; ++start) {
        settings.ApplicationStartCount.Set(start);
        if (start == 4)
            settings.ApplicationSettingsVersion.Set("2020.0101");
        const QObject owner;
        window.Await(ShowStartupDialogs(&owner, [&](StartupDialog dialog) -> QCoro::Task<> {
            shown.emplace_back(start, dialog);
            co_return;
        }));
    }
    EXPECT_THAT(shown, ElementsAre(std::pair(1, FirstStartup), std::pair(2, LockScreenAccess),
                                   std::pair(4, NewFeatures), std::pair(7, ArdelleIntegration)));
}

TEST_F(LaunchTest, ClosingTheWindowDuringADialogEndsTheSequence)
{
    auto& settings = ApplicationSettings::Instance();
    settings.ApplicationStartCount.Set(1);
    settings.ApplicationSettingsVersion.Set("2020.0101");

    auto owner = std::make_unique<QObject>();
    std::vector<StartupDialog> shown;
    window.Await(ShowStartupDialogs(owner.get(), [&](StartupDialog dialog) -> QCoro::Task<> {
        shown.push_back(dialog);
        owner.reset();
        co_return;
    }));
    EXPECT_THAT(shown, ElementsAre(StartupDialog::NewFeatures));
}

TEST_F(LaunchTest, WatchdogReportsOnlyALaunchThatIsStillRunning)
{
    LaunchWatchdog().Steps.AddMessage("finished");
    EXPECT_TRUE(home.ErrorReports().empty());

    const LaunchWatchdog hanging(std::chrono::milliseconds(0));
    ASSERT_TRUE(WaitUntil([&] { return !home.ErrorReports().empty(); }));
    EXPECT_THAT(home.LogLines().join(' ').toStdString(), testing::HasSubstr("in 20 seconds, last msg: Unknown"));
}

TEST_F(LaunchTest, WakingRestartsOnlyASynchronisationThatSleepInterrupted)
{
    LaunchWithAccount();
    service->Put({Appointment("Dentist", "2024-03-14 09:00")});
    BrevantApplication& application = BrevantApplication::Instance();
    const auto isFetched = [&] { return !application.GetModel().SearchCalendarItems("Dentist", true, 1).empty(); };

    window.Await(app->OnAppSuspending());
    app->OnAppResuming();
    WaitForWorkers();
    EXPECT_FALSE(isFetched());

    // Another process holds the lock, so this synchronisation is still waiting when the machine goes to sleep.
    std::optional otherProcess = MutexLock::CreateLock(MutexLockType::Synchronisation);
    application.StartSync(SyncParam(SyncReason::UserAction));
    auto suspending = app->OnAppSuspending();
    app->OnAppResuming();
    window.Await(suspending);
    otherProcess.reset();
    EXPECT_TRUE(WaitUntil(isFetched));
}

} // namespace
} // namespace Brevant

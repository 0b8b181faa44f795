/*
 * Runs the real background and agent programs as separate processes beside a foreground without a
 * window, which lives in the test itself. They share a temporary home with its database, log and
 * schedule folder, and sync with a CalDAV server started for the test. What the processes did is
 * read from exit codes, the log, the server's contents and the notifications that arrive.
 */
#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "control/AccountFactory.h"
#include "control/BrevantApplication.h"
#include "control/background/BackgroundTaskRegistrator.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/dav/DavServer.h"
#include "support/desktop/NotificationServer.h"

#include <QDir>
#include <QDirIterator>

namespace Brevant {
namespace {

using testing::HasSubstr;

/// The real programs, run beside a foreground that has no window.
struct Background : testing::Test
{
    TemporaryHome home;

    // Shuts the application down while the temporary home still exists, since members are
    // destroyed after this body. It also runs for the test that never calls Init.
    ~Background() override { BrevantApplication::Shutdown(); }

    static BrevantApplication& Connect(const QString& url)
    {
        TimeoutLogger messages;
        BrevantApplication::Init(messages, false);
        // The test servers are reached by plain HTTP.
        ApplicationSettings::Instance().HttpsOnly.Set(false);
        ApplicationSettings::Instance().CaldavBackgroundSyncIntervalInMinutes.Set(0);

        AccountSecurityInfo login;
        login.ServerUrl = url;
        login.UserName = DavServer::kUser;
        login.Password = DavServer::kPassword;
        BrevantApplication::Instance().AddNewAccount(AccountFactory::CreateAccount({}, AccountType::CalDAV, login));
        return BrevantApplication::Instance();
    }

    // Waits for the program to end and returns its exit code. Qt gives negative values if it
    // crashed or could not start, so comparing with 0 covers these too.
    static int RunBackground() { return QProcess::execute(ProgramPath("quillon-background"), {}); }
    static std::string Log() { return ReadTextFile(Folders::Local() + "/BackgroundTask.log").toStdString(); }

    /// Copies the agent beside a "quillon" that only writes down its arguments.
    QString InstallAgent() const
    {
        QFile::copy(ProgramPath("quillon-agent"), home.Path("quillon-agent"));
        QFile::link(ProgramPath("quillon-background"), home.Path("quillon-background"));
        // The arguments are written to a temporary file and then renamed. A test that waits for
        // the final name therefore never reads a half-written one.
        WriteFile(home.Path("quillon"), "#!/bin/sh\necho \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.arguments\"\n");
        QFile::setPermissions(home.Path("quillon"), QFile::ReadOwner | QFile::ExeOwner);
        return home.Path("quillon-agent");
    }
};

TEST_F(Background, AnEventPutOnTheServerRemindsWithNoWindowOpenAndAClickOpensIt)
{
    const Radicale server;
    NotificationServer desktop;
    Connect(server.Url());
    BackgroundTaskRegistrator::RegisterTasks(55);
    // A last run far in the past makes the next one due as soon as the agent starts.
    WriteFile(Folders::Schedule() + "/LastRun", "2020-01-01T00:00:00Z");

    // The alarm is set 15 minutes ahead of the start, so it falls due 12 seconds from now. That
    // leaves time to put the event on the server and start the agent, and stays well inside the
    // minute allowed below.
    const DateTime start = Clock::UtcNow().AddMinutes(15).AddSeconds(12);
    server.Put(
        server.CalendarPath() + "a.ics",
        EventResource("a", "SUMMARY:Stand-up\nLOCATION:<b>R&D</b>\nDTSTART:" + start.ToString("yyyyMMddTHHmmssZ") +
                               "\nDURATION:PT30M\nRRULE:FREQ=DAILY;COUNT=2\n"
                               "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:x\nTRIGGER:-PT15M\nEND:VALARM\n"));
    // Destroying a QProcess kills its program, so the agent does not outlive a test that stops
    // early.
    QProcess agent;
    agent.start(InstallAgent(), {});

    ASSERT_TRUE(WaitUntil([&] { return !desktop.Received().empty(); }, 60'000));
    const auto reminder = desktop.Received()[0];
    EXPECT_EQ(reminder.Summary, "Stand-up");
    // The location contains markup of its own, which must be shown as text and not be interpreted
    // by the desktop.
    EXPECT_THAT(reminder.Body.toStdString(), HasSubstr("&lt;b&gt;R&amp;D&lt;/b&gt;"));

    desktop.Click(reminder.Id);
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(home.Path("quillon.arguments")); }));
    const QString arguments = ReadTextFile(home.Path("quillon.arguments")).trimmed();
    ASSERT_TRUE(arguments.startsWith("--toast toast:"));
    // Everything after the first colon is the ID, even if it contains colons itself.
    const auto opened =
        BrevantApplication::Instance().GetModel().GetAppointment(UniqueModelID::Parse(arguments.section(':', 1)));
    // Compared to the second, because the event was written without fractions of one. The series
    // has two days, and the first must be the one opened.
    EXPECT_EQ(opened.value().StartDateTime.ToUniversalTime().ToString("yyyyMMddHHmmss"),
              start.ToString("yyyyMMddHHmmss"));

    EXPECT_EQ(QProcess::execute(home.Path("quillon-agent"), {}), 0) << "a second agent makes way";
    EXPECT_EQ(desktop.Received().size(), 1u);
    // The agent ends by itself once its schedule folder is gone. This has to come after the check
    // for a second agent, which needs the first one running.
    QDir(Folders::Schedule()).removeRecursively();
    EXPECT_TRUE(agent.waitForFinished());
}

TEST_F(Background, RunsBesideAForegroundThatIsEditing)
{
    const Radicale server;
    BrevantApplication& application = Connect(server.Url());
    const ICalendar calendar = application.GetAddNewCalendars().at(0).Calendar;

    QProcess runs;
    // The program's path is passed as $0. With -e the loop stops at the first run that fails, so
    // the exit code checked below speaks for all five.
    runs.start("sh", {"-ec", R"(for run in 1 2 3 4 5; do "$0"; done)", ProgramPath("quillon-background")});
    for (int i = 0; i < 10; ++i) {
        const DateTime start = Clock::Today().AddDays(i);
        application.SaveNewAppointment({{"Edit", {}, start, start.AddHours(1)}}, calendar);
        // Spreads the edits out so that they overlap with the background runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(runs.waitForFinished(120'000));
    // Saving may still be under way in the foreground's workers; counting before they finish could
    // miss appointments.
    WaitForWorkers();

    EXPECT_EQ(runs.exitCode(), 0);
    // Ten edits must give ten resources, with none lost and none sent twice.
    EXPECT_EQ(server.List(server.CalendarPath()).size(), 10);
    EXPECT_TRUE(home.ErrorReports().empty());
    EXPECT_THAT(Log(), testing::Not(HasSubstr(" ERR ")));
}

TEST_F(Background, GivesUpWhileTheForegroundSynchronises)
{
    TimeoutLogger messages;
    BrevantApplication::Init(messages, false);
    // Held by name until the test ends. The background run is over before that, so it finds the
    // mutex taken for its whole life.
    const auto held = MutexLock::CreateLock(MutexLockType::Synchronisation);

    // Giving way is not a failure, hence the exit code 0.
    EXPECT_EQ(RunBackground(), 0);
    EXPECT_THAT(Log(), HasSubstr("Sync mutex locked by Gui"));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("UpdateScheduling")));
}

TEST_F(Background, TerminatingItCancelsARequestThatHangs)
{
    const Radicale server;
    // Atomic because the proxy's handler reads it while the test changes it. It stays false while
    // the account is added, which needs real answers.
    std::atomic<bool> hangs = false;
    LoopbackServer proxy(
        [&](const HttpRequest& request) { return hangs ? HttpResponse::Stall() : server.Forward(request); });
    Connect(proxy.Url());
    // Drops the requests made by adding the account, so that the wait below is for one from the
    // background run.
    proxy.ClearRequests();
    hangs = true;

    QProcess run;
    run.start(ProgramPath("quillon-background"), {});
    ASSERT_TRUE(proxy.WaitForRequests(1));
    run.terminate();

    ASSERT_TRUE(run.waitForFinished());
    // A process ended by the signal itself would count as crashed. A normal exit shows that it
    // handled the request to terminate.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_THAT(Log(), HasSubstr("SyncTask AllSyncResult: Cancelled"));
    EXPECT_THAT(Log(), HasSubstr("SyncTask TaskCancelled: Terminating"));
}

TEST_F(Background, WithoutADatabaseItCreatesAndLogsNothing)
{
    // Nothing has called Init here, so the home has no database when the program starts.
    EXPECT_EQ(RunBackground(), 0);
    for (QDirIterator files(home.Path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        EXPECT_FALSE(file.endsWith("Quillon.db") || file.endsWith(".log")) << file.toStdString();
    }
}

} // namespace
} // namespace Brevant

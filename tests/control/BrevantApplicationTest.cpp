#include "control/BrevantApplication.h"

#include "common/async/Worker.h"
#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/locks/AppSignal.h"
#include "common/settings/ApplicationSettings.h"
#include "control/AccountFactory.h"
#include "control/background/SyncTask.h"
#include "control/scheduling/SchedulerViewModelManager.h"
#include "platform/Launcher.h"
#include "platform/TextFile.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "platform/notifications/NotificationContent.h"
#include "platform/notifications/NotificationStore.h"
#include "store/Database.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/dav/DavServer.h"
#include "support/memory/MemoryAccount.h"

#include <QDir>
#include <QFile>
#include <condition_variable>
#include <csignal>
#include <latch>
#include <mutex>

namespace Brevant {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Controller : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin", "2024-03-05 08:00"};
    ApplicationSettings& settings = ApplicationSettings::Instance();
    std::shared_ptr<MemoryService> service = std::make_shared<MemoryService>();

    ~Controller() override { BrevantApplication::Shutdown(); }

    static BrevantApplication& Start()
    {
        TimeoutLogger messages;
        BrevantApplication::Init(messages, false);
        return BrevantApplication::Instance();
    }

    BrevantApplication& StartConnected()
    {
        BrevantApplication& application = Start();
        application.AddNewAccount(MemoryAccountFactory(service).Connect());
        application.StartSync(SyncParam(SyncReason::Startup));
        WaitForWorkers();
        service->Requests.Take();
        return application;
    }

    static IAppointmentFields WithReminder(const QString& subject, const char* start)
    {
        IAppointmentFields fields = Appointment(subject, start);
        fields.ReminderMinutesBeforeStart = 15;
        return fields;
    }

    static QStringList Reminders()
    {
        QStringList titles;
        for (const auto& toast : NotificationStore(NotificationKind::Toast).Read())
            titles << ToastContent::FromXml(toast.Document).Title;
        return titles;
    }
};

TEST_F(Controller, OnlyTheFirstStartTurnsTheSafeSettingsOnEvenIfItsDatabaseFails)
{
    WriteFile(Database::Name(), "This is no database, and long enough for SQLite to see that.");
    EXPECT_ANY_THROW(Start());
    EXPECT_TRUE(settings.ShowUnansweredInvites() && settings.UseNewCaldavAccountId() && settings.HttpsOnly());

    QFile::remove(Database::Name());
    home.Restart();
    settings.HttpsOnly.Set(false);
    Start();
    EXPECT_EQ(settings.ApplicationStartCount(), 2);
    EXPECT_FALSE(settings.HttpsOnly());
    EXPECT_TRUE(Database::ExistsAndCorrect());
}

TEST_F(Controller, TheFirstStartStoresItsDayAndErrorReportsNameTheInstallation)
{
    Start();
    EXPECT_EQ(settings.GetSetting<QString>("FirstStartupDateTime", {}), "2024-03-05T00:00:00Z");
    GlobalExceptionHandler::HandleUnexpectedError(Exception("The disk is full"), false);
    ASSERT_EQ(home.ErrorReports().size(), 1u);
    EXPECT_EQ(home.ErrorReports()[0].Property("ApplicationID"), settings.ApplicationID());
    EXPECT_EQ(QUuid::fromString(settings.ApplicationID()).toString(QUuid::WithoutBraces), settings.ApplicationID());

    clock.Advance(TimeSpan::FromDays(4));
    home.Restart();
    Start();
    EXPECT_EQ(settings.FirstStartupDateTime(), DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(Controller, AnAccountThatCannotBeLoadedDoesNotKeepTheOthersOut)
{
    Start();
    for (const AccountType type : {AccountType::iCloudDevice, AccountType::Live, AccountType::CalDAV})
        MemoryAccountFactory(service, type).Connect()->Init();

    BrevantApplication::Instance().LoadAccounts();

    const auto accounts = BrevantApplication::Instance().GetModel().Accounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]->AccountType(), AccountType::CalDAV);
    ASSERT_EQ(home.ErrorReports().size(), 1u);
    EXPECT_TRUE(home.ErrorReports()[0].Name.startsWith("NYI from GetProviderFactory()"));
}

TEST_F(Controller, EveryOfferedKindOfAccountHasAProvider)
{
    EXPECT_EQ(AccountFactory::GetOfferedAccountTypes().size(), 12u);
    settings.DebugIsOn.Set(true);
    const auto types = AccountFactory::GetOfferedAccountTypes();
    ASSERT_EQ(types.size(), 14u);
    EXPECT_EQ(types[4], AccountType::Facebook);
    for (const AccountType type : types)
        EXPECT_NO_THROW(AccountFactory::GetAuthorizationMode(type)) << EnumName(type).toStdString();
}

TEST_F(Controller, SavingSynchronisesOnlyThatCalendar)
{
    service->Calendars.push_back({"work", "Work"});
    BrevantApplication& application = StartConnected();

    application.SaveNewAppointment(Appointment("Lunch", "2024-03-06 12:00"),
                                   application.GetAddNewCalendars().at(1).Calendar);
    WaitForWorkers();

    EXPECT_THAT(service->Subjects("work"), ElementsAre("Lunch"));
    EXPECT_THAT(service->Requests.Take(), testing::Not(Contains("receive home")));
}

TEST_F(Controller, AReminderIsScheduledWhileTheServerIsStillBusy)
{
    BrevantApplication& application = StartConnected();
    std::latch answer(1);
    service->Requests.Before("sign in", [&] { answer.wait(); });

    application.SaveNewAppointment(WithReminder("Dentist", "2024-03-05 09:00"),
                                   application.GetCalendars().at(0).Calendar);

    EXPECT_TRUE(WaitUntil([] { return Reminders() == QStringList{"Dentist"}; }));
    answer.count_down();
    WaitForWorkers();
}

TEST_F(Controller, TheTileIsOrderedByDayAndRemindersIgnoreWhatIsHidden)
{
    IAppointmentFields holiday{
        {.Subject = "Holiday", .StartDateTime = At("2024-03-06"), .EndDateTime = At("2024-03-07"), .IsAllDay = true}};
    service->Put({WithReminder("Meeting", "2024-03-06 00:00")});
    service->Put({holiday});
    service->Put({WithReminder("Too far", "2024-04-07 09:00")});
    BrevantApplication& application = StartConnected();
    Model& model = application.GetModel();
    const auto tile = [&] {
        QStringList subjects;
        for (const auto& item : SchedulerViewModelManager(model).GetLiveTileViewModel(At("2024-03-05 08:00")))
            subjects << item.Subject;
        return subjects;
    };

    const ICalendar calendar = application.GetCalendars().at(0).Calendar;
    model.ViewSettings().SetState(calendar.CategoryID, false);
    EXPECT_THAT(tile(), ElementsAre("Holiday", "Meeting"));

    model.SetCalendarHideOnLiveTile(calendar.CalendarID, true);
    application.UpdateScheduling();
    EXPECT_TRUE(tile().isEmpty());
    EXPECT_THAT(Reminders(), ElementsAre("Meeting"));

    application.RemoveAccount(model.CalendarAccounts().at(0));
    EXPECT_TRUE(Reminders().isEmpty());
}

TEST_F(Controller, RemindersAlsoListWhatEndedWithinTheDayBeforeForThoseNotShownYet)
{
    service->Put({WithReminder("Yesterday", "2024-03-04 09:00")});
    service->Put({WithReminder("Before", "2024-03-04 06:00")});
    service->Put({WithReminder("Today", "2024-03-05 09:00")});
    const Model& model = StartConnected().GetModel();
    QStringList subjects;
    for (const auto& item : SchedulerViewModelManager(model).GetToastReminderViewModel(At("2024-03-05 08:00")))
        subjects << item.Subject;
    EXPECT_THAT(subjects, ElementsAre("Yesterday", "Today"));
}

TEST_F(Controller, SuspendingWaitsForTheSynchronisationAndRebuildsNoReminders)
{
    BrevantApplication& application = StartConnected();
    EXPECT_FALSE(application.CancelAllOperations());
    application.ResetCancel();

    std::optional<AllSyncResultCode> code;
    const auto subscription =
        application.SyncFinished.Subscribe([&](const auto& results) { code = results.AllSyncResultCode; });
    std::latch receiving(1);
    service->Put({WithReminder("Dentist", "2024-03-05 09:00")});
    service->Requests.After("receive", [&] {
        receiving.count_down();
        // Still running when it is asked to stop.
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, service->Cancellation, std::chrono::minutes(1),
                                               [] { return false; });
        EXPECT_TRUE(service->Cancellation.stop_requested());
    });
    application.StartSync(SyncParam(SyncReason::UserRefresh));
    receiving.wait();

    EXPECT_TRUE(application.CancelAllOperations());
    EXPECT_EQ(code, AllSyncResultCode::Cancelled);
    WaitForWorkers();
    EXPECT_TRUE(Reminders().isEmpty());

    application.ResetCancel();
    application.StartSync(SyncParam(SyncReason::UserRefresh));
    WaitForWorkers();
    EXPECT_THAT(Reminders(), ElementsAre("Dentist"));
}

TEST_F(Controller, AnotherProcessesSignalRefreshesTheViews)
{
    std::atomic<bool> updated = false;
    const auto subscription = Start().GetModel().ModelUpdated.Subscribe([&](const auto&) { updated = true; });
    AppSignal(AppSignal::TasksUpdatedSignalFile).SendSignal();
    EXPECT_TRUE(WaitUntil([&] { return updated.load(); }));
}

TEST_F(Controller, BackgroundTasksFollowTheIntervalsButTheAgentAlwaysRuns)
{
    BrevantApplication& application = Start();
    application.RegisterSyncTask();
    EXPECT_THAT(BackgroundTaskRegistry::All(),
                ElementsAre(BackgroundTaskRegistration{"NotificationTask", "Brevant.BackgroundTasks.SyncTask"},
                            BackgroundTaskRegistration{"SyncTask", "Brevant.BackgroundTasks.SyncTask", 55}));

    const QString entry = home.Path("autostart/quillon-agent.desktop");
    WriteFile(entry, "[Desktop Entry]\nExec=/old/place\nHidden=true\n");
    for (auto* interval :
         {&settings.BackgroundSyncIntervalInMinutes, &settings.ICloudBackgroundSyncIntervalInMinutes,
          &settings.CaldavBackgroundSyncIntervalInMinutes, &settings.WebcalBackgroundSyncIntervalInMinutes})
        interval->Set(std::nullopt);
    application.RegisterSyncTask();

    EXPECT_TRUE(BackgroundTaskRegistry::All().empty());
    EXPECT_EQ(home.Launches(), std::vector(2, QStringList(ProgramPath("quillon-agent"))));
    EXPECT_EQ(ReadTextFile(entry), "[Desktop Entry]\nExec=\"" + ProgramPath("quillon-agent") + "\"\nHidden=true\n");
}

TEST_F(Controller, BackgroundAccessIsDeniedWhenTheAgentCannotRunNowOrAtLogIn)
{
    BrevantApplication& application = Start();
    EXPECT_EQ(application.AskLockscreenAccess(), true);

    Launcher::ReplaceProgramStarter([](const QString&, const QStringList&) { return false; });
    EXPECT_EQ(application.AskLockscreenAccess(), false);

    // No file can take the place of a folder.
    Launcher::ReplaceProgramStarter([](const QString&, const QStringList&) { return true; });
    const QString entry = home.Path("autostart/quillon-agent.desktop");
    QFile::remove(entry);
    ASSERT_TRUE(QDir().mkpath(entry));
    EXPECT_EQ(application.AskLockscreenAccess(), false);
    Launcher::ReplaceProgramStarter([](const QString&, const QStringList&) { return false; });
    EXPECT_EQ(application.AskLockscreenAccess(), false);

    QStringList found;
    for (const Report& event : home.UsageEvents()) {
        if (event.Property("Category") == "LockScreen")
            found << event.Name + " " + event.Property("Label");
    }
    EXPECT_EQ(found, QStringList({"Status Allowed", "Status AgentNotStarted", "Status AutostartNotWritten",
                                  "Status AgentNotStarted, AutostartNotWritten"}));
    // The entry could not be written twice, for the same reason, which is reported once.
    ASSERT_EQ(home.ErrorReports().size(), 1u);
    EXPECT_EQ(home.ErrorReports()[0].Property("Caller"), "AskLockscreenAccess");
}

TEST_F(Controller, APushPayloadNarrowsTheBackgroundRun)
{
    service->Calendars.push_back({"a=b", "Work"});
    const Model& model = StartConnected().GetModel();
    const QString account = QUrl::toPercentEncoding(model.Accounts().at(0)->ProviderAccountID());
    const auto target = [&](const QString& payload) {
        const SyncParam request = SyncTask::CreateSyncParam(model, payload);
        EXPECT_EQ(request.SyncReason, SyncReason::BackgroundNotification);
        return request.CalendarToSync ? request.CalendarToSync->Name : request.AccountToSync ? "account" : "all";
    };

    EXPECT_EQ(target("C=a%3Db&x&A=" + account), "Work");
    EXPECT_EQ(target("C=a=b&A=" + account), "account");
    EXPECT_EQ(target("A=somebody&C=home"), "all");
    EXPECT_EQ(SyncTask::CreateSyncParam(model, std::nullopt).SyncReason, SyncReason::BackgroundInterval);
}

TEST_F(Controller, ALogOutEndsABackgroundRunWithoutAnErrorReport)
{
    using enum TaskCancellationReason;
    const std::tuple<int, bool, TaskCancellationReason> signals[] = {
        {SIGTERM, true, LoggingOff},   {SIGHUP, true, LoggingOff},   {SIGINT, true, Terminating},
        {SIGTERM, false, Terminating}, {SIGHUP, false, Terminating},
    };
    for (const auto& [signal, isSessionEnding, reason] : signals)
        EXPECT_EQ(CancellationReasonOf(signal, isSessionEnding), reason) << signal << ' ' << isSessionEnding;

    // The foreground makes the database.
    Start();
    BrevantApplication::Shutdown();
    const auto runCancelledBy = [&](TaskCancellationReason reason) {
        std::stop_source cancel;
        cancel.request_stop();
        SyncTask([reason] { return reason; }).Run(std::nullopt, cancel.get_token());
        BrevantApplication::Shutdown();
        QStringList reported;
        for (const Report& report : home.ErrorReports())
            reported << report.Name;
        return reported;
    };
    EXPECT_THAT(runCancelledBy(LoggingOff), testing::IsEmpty());
    EXPECT_EQ(home.LogLines().filter("SyncTask TaskCancelled: LoggingOff").size(), 1);
    EXPECT_THAT(runCancelledBy(Terminating), ElementsAre("Cancelled SyncTask: Terminating"));
}

TEST_F(Controller, QuittingWhileAServerNeverAnswersEndsTheSynchronisation)
{
    const Radicale server;
    std::atomic<bool> hangs = false;
    const LoopbackServer proxy(
        [&](const HttpRequest& request) { return hangs ? HttpResponse::Stall() : server.Forward(request); });
    BrevantApplication& application = Start();
    settings.HttpsOnly.Set(false);
    AccountSecurityInfo securityInfo;
    securityInfo.ServerUrl = proxy.Url("/");
    securityInfo.UserName = DavServer::kUser;
    securityInfo.Password = DavServer::kPassword;
    application.AddNewAccount(AccountFactory::CreateAccount({}, AccountType::CalDAV, securityInfo));
    WaitForWorkers();

    hangs = true;
    const std::size_t before = proxy.Requests().size();
    application.StartSync(SyncParam(SyncReason::UserRefresh));
    ASSERT_TRUE(proxy.WaitForRequests(before + 1));
    BrevantApplication::Shutdown();
    // Shutdown gives up on workers after a while; this one must have ended before that.
    EXPECT_TRUE(WaitForWorkers(0));
}

} // namespace
} // namespace Brevant

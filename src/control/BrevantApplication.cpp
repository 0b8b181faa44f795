#include "control/BrevantApplication.h"

#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/errors/ReportedStep.h"
#include "common/locks/AppSignal.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Clock.h"
#include "common/web/NotificationServerClient.h"
#include "control/AccountFactory.h"
#include "control/background/BackgroundTaskRegistrator.h"
#include "platform/background/AgentProcess.h"
#include "store/Database.h"
#include "store/UnitOfWork.h"
#include "store/managers/DebugDataManager.h"
#include "store/managers/ExpandedDataManager.h"
#include "store/managers/InvitesDataManager.h"

namespace Brevant {
namespace {

constexpr int kShutdownWaitMs = 5000;
constexpr int kBackgroundPeriodInMinutes = 55;

// Not destroyed with the other statics: a worker that `Shutdown` gave up on may still be using it.
std::atomic<BrevantApplication*> instance = nullptr;

void InitApplicationSettings(const ApplicationSettings& settings)
{
    CalendarConfiguration::SetFirstDayOfWeek(settings.FirstDayOfWeek());
    TimeConfiguration::SetTimeDisplayFormat(settings.TimeDisplayFormat());
}

void CountStart(ApplicationSettings& settings)
{
    const int startCount = settings.ApplicationStartCount() + 1;
    // Before the count is stored, so that a first start that is cut short stays the first.
    if (startCount == 1) {
        settings.ShowUnansweredInvites.Set(true);
        settings.UseNewCaldavAccountId.Set(true);
        settings.HttpsOnly.Set(true);
        settings.ValidateCertificates.Set(true);
    }
    settings.ApplicationStartCount.Set(startCount);
}

void InitColors(const ApplicationSettings& settings)
{
    QuillonColors::InitializeThemeColors(settings.ThemeColors());
    QuillonColors::SetColorPalette();
    Category::SetBirthdayColorID(settings.BirthdayColorID());
    Category::SetTaskColorID(settings.TaskColorID());
}

} // namespace

void BrevantApplication::Init(TimeoutLogger& launchMessages, bool isBackgroundTask)
{
    Shutdown();
    BrevantApplication& application = *(instance = new BrevantApplication(isBackgroundTask));
    launchMessages.AddMessage("new BrevantApplication");

    auto& settings = ApplicationSettings::Instance();
    GlobalExceptionHandler::SetApplicationID(settings.ApplicationID());
    InitApplicationSettings(settings);
    launchMessages.AddMessage("InitApplicationSettings");

    if (!isBackgroundTask) {
        // Read at every start, so that the first one stores its day.
        settings.FirstStartupDateTime();
        CountStart(settings);
        InitColors(settings);
        Database::CreateDatabaseStructure();
        launchMessages.AddMessage("CreateDatabaseStructure");
        application.appSignal_->Listen();
        launchMessages.AddMessage("AppSignal.Listen");
    }

    application.model_.Init(std::make_shared<ExpandedDataManager>(), std::make_shared<InvitesDataManager>(),
                            std::make_shared<DebugDataManager>());
    launchMessages.AddMessage("mModel.Init");
}

BrevantApplication& BrevantApplication::Instance()
{
    if (!instance)
        throw InvalidOperationException("The application has not been initialised.");
    return *instance;
}

bool BrevantApplication::HasInstance()
{
    return instance != nullptr;
}

void BrevantApplication::Shutdown()
{
    BrevantApplication* const application = instance;
    if (!application)
        return;
    application->signalSubscription_.Reset();
    {
        const std::scoped_lock lock(application->mutex_);
        application->cancellation_.request_stop();
    }
    if (WaitForWorkers(kShutdownWaitMs))
        delete instance.exchange(nullptr);
}

BrevantApplication::BrevantApplication(bool isBackgroundTask)
{
    if (isBackgroundTask)
        return;
    syncSubscription_ = model_.SyncFinished.Subscribe([this](const auto& results) { OnSyncFinished(results); });
    // The listener hears every signal: that of a task synchronisation, and that of a finished background run.
    appSignal_ = std::make_unique<AppSignal>(AppSignal::TasksUpdatedSignalFile);
    signalSubscription_ = appSignal_->SignalReceived.Subscribe(
        [this] { RunReported("sync_Completed", [this] { model_.DatabaseContentChanged(); }); });
}

BrevantApplication::~BrevantApplication() = default;

void BrevantApplication::LoadAccounts()
{
    const std::vector<AccountEntity> rows = UnitOfWork("LoadAccounts").Accounts.GetAll();
    std::vector<std::shared_ptr<IAccount>> accounts;
    for (const AccountEntity& row : rows) {
        if (row.AccountType == AccountType::Live)
            continue;
        RunReported("LoadAccounts",
                    [&] { accounts.push_back(AccountFactory::GetAccount(row.AccountType, row.AccountID)); });
    }
    model_.Load(std::move(accounts));
}

void BrevantApplication::RegisterDevice()
{
    NotificationServerClient::RegisterDevice(CancellationToken());
}

void BrevantApplication::RegisterSyncTask()
{
    if (IsBackgroundSyncWanted())
        BackgroundTaskRegistrator::RegisterTasks(kBackgroundPeriodInMinutes);
    else
        BackgroundTaskRegistrator::UnRegisterTasks();

    // Reminders need the agent even when nothing is synchronised in the background.
    RunReported("RegisterSyncTask", [] { AgentProcess::EnsureRunning(); });
}

std::optional<bool> BrevantApplication::AskLockscreenAccess()
{
    // Nothing here grants or denies running in the background: the agent does it, if it runs now and at every log-in.
    QStringList missing;
    bool isRunning = false;
    try {
        AgentProcess::EnsureRunning(&isRunning);
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "AskLockscreenAccess");
        missing << "AutostartNotWritten";
    }
    if (!isRunning)
        missing.prepend("AgentNotStarted");
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::LockScreen, AnalyticsEventAction::Status,
                                 missing.isEmpty() ? QString("Allowed") : missing.join(", "));
    return missing.isEmpty();
}

std::vector<CalendarView> BrevantApplication::GetCalendars()
{
    std::vector<CalendarView> calendars;
    for (const auto& account : model_.CalendarAccounts()) {
        for (ICalendar& calendar : account->GetCalendars())
            calendars.push_back({account, std::move(calendar)});
    }
    return calendars;
}

std::vector<CalendarView> BrevantApplication::GetAddNewCalendars()
{
    std::vector<CalendarView> calendars = GetCalendars();
    std::erase_if(calendars, [](const auto& view) { return !view.Calendar.IsAddAllowed || !view.Calendar.Display; });
    return calendars;
}

void BrevantApplication::AddNewAccount(const std::shared_ptr<ICalendarAccount>& account)
{
    model_.AddNewAccount(account);
}

void BrevantApplication::RemoveAccount(const std::shared_ptr<ICalendarAccount>& account)
{
    model_.RemoveAccount(account);
    UpdateBadges();
    UpdateScheduling();
}

void BrevantApplication::SetHistory(int months)
{
    ApplicationSettings::Instance().MaxHistoryDataInMonths.Set(months);
    model_.UpdateExpandedStartDateTime(Clock::Today().AddMonths(-months));
    model_.ResetHistory();
    StartSync(SyncParam(SyncReason::UserAction));
}

} // namespace Brevant

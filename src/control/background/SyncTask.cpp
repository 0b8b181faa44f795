#include "control/background/SyncTask.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/locks/AppSignal.h"
#include "common/logging/Logger.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/logging/StorageFileEventListener.h"
#include "control/BrevantApplication.h"
#include "control/background/BackgroundTaskRegistrator.h"
#include "store/Database.h"

#include <QElapsedTimer>
#include <QUrl>
#include <csignal>

namespace Brevant {
namespace {

constexpr int kMaxLockWaitMs = 5000;
constexpr auto kCompletedSignalFile = "BackgroundSyncCompleted.sig";

void Track(AnalyticsEventAction action, const std::optional<QString>& label = std::nullopt)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::SyncTask, action, label);
}

std::optional<QString> GetRawNotificationKeyValue(const QString& notification, const QString& key)
{
    for (const QString& pair : notification.split('&')) {
        const QStringList pieces = pair.split('=');
        if (pieces.size() == 2 && pieces[0] == key)
            return QUrl::fromPercentEncoding(pieces[1].toUtf8());
    }
    return std::nullopt;
}

} // namespace

TaskCancellationReason CancellationReasonOf(int signal, bool isSessionEnding)
{
    const bool isSessionSignal = signal == SIGTERM || signal == SIGHUP;
    return isSessionSignal && isSessionEnding ? TaskCancellationReason::LoggingOff
                                              : TaskCancellationReason::Terminating;
}

SyncTask::SyncTask(std::function<TaskCancellationReason()> reasonOfCancellation)
    : reasonOfCancellation_(std::move(reasonOfCancellation))
{
}

SyncTask::~SyncTask() = default;

bool SyncTask::Run(const std::optional<QString>& rawNotification, std::stop_token cancel)
{
    Logger::ProcessType = ProcessType::Task;
    try {
        if (!Database::ExistsAndCorrect()) {
            Track(AnalyticsEventAction::NoDatabaseOrOld);
            return true;
        }
        InitLogging();
        Execute(rawNotification, cancel);
        return true;
    } catch (const std::exception&) {
        const Exception error("Fout in SyncTask.Run()", std::current_exception());
        Logger::LogError(error);
        GlobalExceptionHandler::LogExceptionInfo(error);
        return false;
    }
}

void SyncTask::Execute(const std::optional<QString>& rawNotification, const std::stop_token& cancel)
{
    LogInfo("SyncTask TaskStart");
    QElapsedTimer stopwatch;
    stopwatch.start();

    LogInfo("SyncTask Init");
    TimeoutLogger launchMessages;
    BrevantApplication::Init(launchMessages, true);
    const std::stop_callback onCancel(cancel, [this] { OnCanceled(); });

    try {
        if (IsBackgroundSyncWanted())
            SynchroniseAndSchedule(rawNotification);
    } catch (const MutexLockedException&) {
        LogInfo("Sync mutex locked by Gui");
        Track(AnalyticsEventAction::SyncLockedByGui);
    }
    LogInfo(QString("SyncTask TaskEnd: %1ms.").arg(stopwatch.elapsed()));
}

void SyncTask::SynchroniseAndSchedule(const std::optional<QString>& rawNotification)
{
    BrevantApplication& application = BrevantApplication::Instance();
    LogInfo("SyncTask LoadAccounts");
    application.LoadAccounts();

    LogInfo("SyncTask Synchronise");
    if (const auto results = application.Sync(CreateSyncParam(application.GetModel(), rawNotification)))
        LogInfo("SyncTask AllSyncResult: " + EnumName(results->AllSyncResultCode));
    AppSignal(kCompletedSignalFile).SendSignal();

    LogInfo("SyncTask UpdateBadges");
    application.UpdateBadges();
    LogInfo("SyncTask UpdateScheduling");
    application.UpdateScheduling();
}

SyncParam SyncTask::CreateSyncParam(const Model& model, const std::optional<QString>& rawNotification)
{
    SyncParam syncParam(rawNotification ? SyncReason::BackgroundNotification : SyncReason::BackgroundInterval);
    syncParam.MaxLockWaitMs = kMaxLockWaitMs;
    if (!rawNotification)
        return syncParam;

    const auto accountID = GetRawNotificationKeyValue(*rawNotification, "A");
    const auto calendarID = GetRawNotificationKeyValue(*rawNotification, "C");
    for (const auto& account : model.CalendarAccounts()) {
        if (account->ProviderAccountID() != accountID)
            continue;
        syncParam.AccountToSync = account;
        for (const ICalendar& calendar : account->GetCalendars()) {
            if (calendar.ProviderCalendarID == calendarID)
                syncParam.CalendarToSync = calendar;
        }
    }
    return syncParam;
}

void SyncTask::OnCanceled()
{
    BrevantApplication::Instance().CancelAllOperations();
    const TaskCancellationReason reason =
        reasonOfCancellation_ ? reasonOfCancellation_() : TaskCancellationReason::Terminating;
    // Every log-out ends a run that is under way; that is no fault.
    if (reason != TaskCancellationReason::LoggingOff) {
        const Exception error("Cancelled SyncTask: " + EnumName(reason));
        GlobalExceptionHandler::LogExceptionToServerAndAnalytics(error, false, "taskInstance_Canceled");
    }
    Track(AnalyticsEventAction::TaskCancelled, EnumName(reason));
    LogInfo("SyncTask TaskCancelled: " + EnumName(reason));
}

void SyncTask::InitLogging()
{
    try {
        listener_ = std::make_unique<StorageFileEventListener>("BackgroundTask");
    } catch (const std::exception&) {
        const Exception error("Waarschuwing kan geen BackgroundTask log aanmaken", std::current_exception());
        GlobalExceptionHandler::LogExceptionInfo(error);
    }
}

void SyncTask::LogInfo(const QString& message)
{
    Logger::LogInfo(message);
    if (listener_)
        listener_->Flush();
}

} // namespace Brevant

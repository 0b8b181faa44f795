#pragma once

#include "common/serialization/EnumNames.h"
#include "model/sync/SyncParam.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace Brevant {

class Model;
class StorageFileEventListener;

/// Why a run is ended before it is done.
enum class TaskCancellationReason { Abort = 0, Terminating = 1, LoggingOff = 2 };
QUILLON_ENUM_NAMES(TaskCancellationReason, Abort, Terminating, LoggingOff)

/// A termination by the end of the user's session (SIGTERM or SIGHUP while the session ends) is a log-out; any other
/// is a termination.
TaskCancellationReason CancellationReasonOf(int signal, bool isSessionEnding);

/// One run in the background: synchronises, then rebuilds the badge, the tile and the reminders. It gives up when the
/// application is synchronising already.
class SyncTask
{
public:
    /// `reasonOfCancellation` is asked once the run has been cancelled; without it, the reason is `Terminating`.
    explicit SyncTask(std::function<TaskCancellationReason()> reasonOfCancellation = {});
    ~SyncTask();

    /// `rawNotification` is the payload of the push message that caused the run, if one did. False after an
    /// unexpected error, which has been reported.
    bool Run(const std::optional<QString>& rawNotification, std::stop_token cancel = {});

    /// A payload such as "A=account&C=calendar" narrows the request to the account and calendar with those provider
    /// ids.
    static SyncParam CreateSyncParam(const Model& model, const std::optional<QString>& rawNotification);

private:
    void InitLogging();
    void LogInfo(const QString& message);
    void Execute(const std::optional<QString>& rawNotification, const std::stop_token& cancel);
    void SynchroniseAndSchedule(const std::optional<QString>& rawNotification);
    void OnCanceled();

    std::function<TaskCancellationReason()> reasonOfCancellation_;
    std::unique_ptr<StorageFileEventListener> listener_;
};

} // namespace Brevant

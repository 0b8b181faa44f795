#include "common/async/Worker.h"
#include "common/errors/ReportedStep.h"
#include "common/logging/Logger.h"
#include "common/time/Clock.h"
#include "control/BrevantApplication.h"
#include "control/scheduling/BadgeNotificationManager.h"
#include "control/scheduling/LiveTileScheduler.h"
#include "control/scheduling/SchedulerViewModelManager.h"
#include "control/scheduling/ToastNotificationScheduler.h"

#include <algorithm>

namespace Brevant {
namespace {

bool IsSameRequest(const SyncParam& a, const SyncParam& b)
{
    return a.SyncReason == b.SyncReason && a.AccountToSync == b.AccountToSync && a.CalendarToSync == b.CalendarToSync;
}

} // namespace

void BrevantApplication::StartSync(SyncParam syncParam)
{
    // One worker serves the queue, however many edits pile up behind a slow server.
    const std::scoped_lock lock(mutex_);
    if (std::ranges::none_of(queuedSyncs_, [&](const SyncParam& queued) { return IsSameRequest(queued, syncParam); }))
        queuedSyncs_.push_back(std::move(syncParam));
    if (!std::exchange(isRunningQueue_, true))
        PostToWorker([this] { RunQueuedSyncs(); });
}

void BrevantApplication::RunQueuedSyncs()
{
    while (const auto syncParam = TakeQueuedSync())
        RunReported("StartSync", [&] { Sync(*syncParam); });
}

std::optional<SyncParam> BrevantApplication::TakeQueuedSync()
{
    const std::scoped_lock lock(mutex_);
    isRunningQueue_ = !queuedSyncs_.empty();
    if (!isRunningQueue_)
        return std::nullopt;
    SyncParam next = std::move(queuedSyncs_.front());
    queuedSyncs_.pop_front();
    return next;
}

std::optional<AllSyncResults> BrevantApplication::Sync(SyncParam syncParam)
{
    return model_.Sync(CancellationToken(), std::move(syncParam));
}

void BrevantApplication::FollowNewDay()
{
    PostToWorker([this] {
        RunReported("NewDayEntered", [this] {
            if (model_.FollowNewDay(CancellationToken()))
                UpdateScheduling();
        });
    });
}

void BrevantApplication::OnSyncFinished(const AllSyncResults& results)
{
    RunReported("mModel_SyncFinished", [&] { SyncFinished.Raise(results); });
    if (results.AllSyncResultCode == AllSyncResultCode::Cancelled)
        return;
    // The model still holds its locks here.
    PostToWorker([this] {
        UpdateBadges();
        UpdateScheduling();
    });
}

std::stop_token BrevantApplication::CancellationToken()
{
    const std::scoped_lock lock(mutex_);
    return cancellation_.get_token();
}

bool BrevantApplication::CancelAllOperations()
{
    std::unique_lock lock(mutex_);
    const bool wasSyncing = isRunningQueue_ || model_.IsSyncing();
    queuedSyncs_.clear();
    std::stop_source cancellation = cancellation_;
    lock.unlock();

    cancellation.request_stop();
    model_.WaitCancelSync();
    schedulingLock_.Lock().reset();
    return wasSyncing;
}

void BrevantApplication::ResetCancel()
{
    const std::scoped_lock lock(mutex_);
    cancellation_ = std::stop_source();
}

void BrevantApplication::Resume()
{
    model_.OnModelUpdated(UpdateRange::All());
}

void BrevantApplication::UpdateBadges()
{
    RunReported("UpdateBadgesEx", [this] {
        Logger::LogDebug(Module::Scheduling, "Start UpdateBadges");
        BadgeNotificationManager::CreateBadge(model_.GetInvitesUnansweredCount());
        Logger::LogDebug(Module::Scheduling, "End UpdateBadges");
    });
}

void BrevantApplication::UpdateScheduling()
{
    const std::stop_token cancel = CancellationToken();
    const SchedulerViewModelManager upcoming(model_);
    const auto rebuild = [&](auto list, auto createSchedule) {
        RunReported("UpdateSchedulingEx", [&] {
            ThrowIfCancelled(cancel);
            const auto items = (upcoming.*list)(Clock::Now());
            ThrowIfCancelled(cancel);
            createSchedule(items);
        });
    };
    RunReported("UpdateSchedulingEx", [&] {
        const auto inProcess = schedulingLock_.Lock(cancel);
        const auto acrossProcesses = MutexLock::CreateLock(MutexLockType::Scheduling, std::nullopt, cancel);
        Logger::LogDebug(Module::Scheduling, "Start LiveTile scheduling");
        rebuild(&SchedulerViewModelManager::GetLiveTileViewModel, &LiveTileScheduler::CreateSchedule);
        rebuild(&SchedulerViewModelManager::GetToastReminderViewModel, &ToastNotificationScheduler::CreateSchedule);
        Logger::LogDebug(Module::Scheduling, "End LiveTile scheduling");
    });
}

} // namespace Brevant

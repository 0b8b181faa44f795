#pragma once

#include "accounts/tasks/TaskAccountProviderBase.h"

namespace Brevant {

/// The steps of one synchronisation of a task account. Like appointments, each change is read just before it is sent
/// and again when its answer is stored, so that an edit made in between is kept.
class TaskSync
{
public:
    TaskSync(TaskAccountProviderBase& account, const SyncParam& syncParam);

    void Run(SyncResult& result);

private:
    void SyncTaskLists(SyncResult& result);
    void SyncTaskItems(SyncResult& result);
    void SyncTaskListsSend(SyncResult& result);
    void SyncTaskItemsSend(SyncResult& result);
    void SyncReceiveTaskItems(SyncResult& result);

    template <class Cached>
    void Send(const Cached& sent, SyncResult& result);
    /// The service's answer; none for a deletion.
    ProviderItem Request(const CachedTaskList& list);
    ProviderItem Request(const CachedTaskItem& task);
    template <class Cached>
    void StoreAnswer(const Cached& sent, const ProviderItem& answer);

    TaskAccountProviderBase& account_;
    TasksStorageManager& storage_;
    const SyncRun& run_;
    const SyncParam& syncParam_;
};

} // namespace Brevant

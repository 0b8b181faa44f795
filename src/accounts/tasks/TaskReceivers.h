#pragma once

#include "accounts/sync/ChangeReceiver.h"
#include "accounts/tasks/CachedTask.h"

#include <QSet>

namespace Brevant {

class TasksStorageManager;

/// Takes the changes of an account's task lists.
class TaskListReceiver final : public ChangeReceiver
{
public:
    TaskListReceiver(const SyncRun& run, SyncResult& result, TasksStorageManager& storage);

    /// It starts as stored; set it as the changes come in.
    TaskChangeMarker ChangeMarker;

    /// A list that has not changed is neither written nor counted. The user's unsent edit stays in force.
    void SyncReceiveTaskListCreateOrUpdate(ProviderItem item);
    /// Its tasks go with it. An unknown id is no error.
    void SyncReceiveTaskListDelete(const QString& providerID);
    /// After a complete listing: deletes the lists that are not in it. Those that were never sent stay.
    void DeleteAllExcept(const QSet<QString>& providerIDs);

private:
    void StoreMarker(Transaction& transaction) override;

    TasksStorageManager& storage_;
};

/// Takes the changes of one list's tasks.
class TaskItemReceiver final : public ChangeReceiver
{
public:
    TaskItemReceiver(const SyncRun& run, SyncResult& result, TasksStorageManager& storage, CachedTaskList taskList);

    /// It starts as stored; set it as the changes come in.
    TaskChangeMarker ChangeMarker;

    const CachedTaskList& TaskList() const { return taskList_; }

    /// A task that has not changed is neither written nor counted. The user's unsent edit stays in force.
    void SyncReceiveTaskItemCreateOrUpdate(ProviderItem item);
    /// An unknown id is no error.
    void SyncReceiveTaskItemDelete(const QString& providerID);
    /// After a complete listing of the list: deletes its tasks that are not in it. Those that were never sent stay.
    void DeleteAllExcept(const QSet<QString>& providerIDs);

private:
    void StoreMarker(Transaction& transaction) override;

    TasksStorageManager& storage_;
    CachedTaskList taskList_;
};

} // namespace Brevant

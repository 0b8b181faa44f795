/*
 * Passes task reads and edits on to the account with the given id. Reads give none for an unknown
 * account, while edits go through `Edit`, which throws for one and otherwise raises `ModelUpdated`
 * after the change. Other processes are signalled from `OnSyncAnnounced`, not from the edits here.
 */
#include "model/TaskModel.h"

#include "common/locks/AppSignal.h"

namespace Brevant {

TaskModel::TaskModel() : ModelBase("TaskModel", MutexLockType::TaskSynchronisation) {}

void TaskModel::Init(std::shared_ptr<ITaskDataManager> taskDataManager)
{
    taskDataManager_ = std::move(taskDataManager);
}

void TaskModel::AddNewAccount(const std::shared_ptr<ITaskAccount>& account)
{
    AppendAccount(account);
}

std::shared_ptr<ITaskAccount> TaskModel::GetAccount(const QUuid& accountID) const
{
    // Null both when the id is unknown and when the account found is not a task account.
    return std::dynamic_pointer_cast<ITaskAccount>(FindAccount(accountID));
}

std::optional<ITaskList> TaskModel::GetTaskList(const QUuid& accountID, const QUuid& taskListID) const
{
    const auto account = GetAccount(accountID);
    return account ? account->GetTaskList(taskListID) : std::nullopt;
}

std::optional<ITaskItem> TaskModel::GetTaskItem(const QUuid& accountID, const QUuid& taskItemID) const
{
    const auto account = GetAccount(accountID);
    return account ? account->GetTaskItem(taskItemID) : std::nullopt;
}

ITaskList TaskModel::AddTaskList(const QUuid& accountID, const ITaskListFields& fields)
{
    ITaskList added;
    // `Edit` takes a callback without a result, so the new list leaves through the captured
    // `added`. Listeners of `ModelUpdated` are therefore called before the caller has the list.
    Edit(accountID, [&](ITaskAccount& account) { added = account.AddTaskList(fields); });
    return added;
}

void TaskModel::UpdateTaskList(const QUuid& accountID, const QUuid& taskListID, const ITaskListFields& fields)
{
    Edit(accountID, [&](ITaskAccount& account) { account.UpdateTaskList(taskListID, fields); });
}

void TaskModel::DeleteTaskList(const QUuid& accountID, const QUuid& taskListID)
{
    Edit(accountID, [&](ITaskAccount& account) { account.DeleteTaskList(taskListID); });
}

ITaskItem TaskModel::AddTaskItem(const QUuid& accountID, const ITaskItemFields& fields)
{
    ITaskItem added;
    Edit(accountID, [&](ITaskAccount& account) { added = account.AddTaskItem(fields); });
    return added;
}

void TaskModel::UpdateTaskItem(const QUuid& accountID, const QUuid& taskItemID, const ITaskItemFields& fields)
{
    Edit(accountID, [&](ITaskAccount& account) { account.UpdateTaskItem(taskItemID, fields); });
}

void TaskModel::DeleteTaskItem(const QUuid& accountID, const QUuid& taskItemID)
{
    Edit(accountID, [&](ITaskAccount& account) { account.DeleteTaskItem(taskItemID); });
}

// The one path for all edits. An edit that throws skips the event, so listeners hear only of edits
// that went through.
void TaskModel::Edit(const QUuid& accountID, const std::function<void(ITaskAccount&)>& edit)
{
    const auto account = GetAccount(accountID);
    if (!account)
        throw ArgumentException("Account unknown");
    edit(*account);
    ModelUpdated.Raise();
}

// The dates are dropped because `ModelUpdated` carries no arguments; listeners have to read again
// whatever they show.
void TaskModel::OnModelUpdated(const UpdateRange&)
{
    ModelUpdated.Raise();
}

void TaskModel::OnSyncAnnounced()
{
    AppSignal(AppSignal::TasksUpdatedSignalFile).SendSignal();
}

} // namespace Brevant

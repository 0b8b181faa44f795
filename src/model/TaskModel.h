#pragma once

#include "model/ModelBase.h"
#include "model/accounts/ITaskAccount.h"
#include "model/tasks/ITaskDataManager.h"

namespace Brevant {

/// The task model: the door to the task accounts for a program that manages tasks in the shared database. After each
/// synchronisation it signals the other processes, among them the calendar, which shows the open tasks that are due.
/// See `ModelBase` for the threading rules.
class TaskModel final : public ModelBase
{
public:
    TaskModel();

    /// Call once, before anything else.
    void Init(std::shared_ptr<ITaskDataManager> taskDataManager);

    Event<> ModelUpdated;

    void AddNewAccount(const std::shared_ptr<ITaskAccount>& account);
    /// Null when no such account is loaded.
    std::shared_ptr<ITaskAccount> GetAccount(const QUuid& accountID) const;

    std::optional<ITaskList> GetTaskList(const QUuid& accountID, const QUuid& taskListID) const;
    std::optional<ITaskItem> GetTaskItem(const QUuid& accountID, const QUuid& taskItemID) const;
    TaskListsData GetTaskLists() const { return taskDataManager_->GetTaskLists(); }
    std::vector<TaskData> GetOverdue() const { return taskDataManager_->GetOverdue(); }
    std::vector<TaskData> GetToday() const { return taskDataManager_->GetToday(); }
    std::vector<TaskData> GetNextDays() const { return taskDataManager_->GetNextDays(); }
    std::vector<TaskData> GetTasks(const QUuid& taskListID) const { return taskDataManager_->GetTasks(taskListID); }
    std::vector<TaskData> SearchTasks(const QString& text) const { return taskDataManager_->SearchTasks(text); }

    // Edits. They do not wait for a synchronisation, and throw when the account is not loaded.
    ITaskList AddTaskList(const QUuid& accountID, const ITaskListFields& fields);
    void UpdateTaskList(const QUuid& accountID, const QUuid& taskListID, const ITaskListFields& fields);
    void DeleteTaskList(const QUuid& accountID, const QUuid& taskListID);
    ITaskItem AddTaskItem(const QUuid& accountID, const ITaskItemFields& fields);
    void UpdateTaskItem(const QUuid& accountID, const QUuid& taskItemID, const ITaskItemFields& fields);
    void DeleteTaskItem(const QUuid& accountID, const QUuid& taskItemID);

    void OnModelUpdated(const UpdateRange& updateRange) override;

private:
    void OnSyncAnnounced() override;
    void Edit(const QUuid& accountID, const std::function<void(ITaskAccount&)>& edit);

    std::shared_ptr<ITaskDataManager> taskDataManager_;
};

} // namespace Brevant

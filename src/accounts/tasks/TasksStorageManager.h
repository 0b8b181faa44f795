#pragma once

#include "accounts/tasks/TaskDbData.h"
#include "store/Transaction.h"

namespace Brevant {

class TaskAccountProviderBase;

/// Maps one task account's objects to rows and back, and keeps each open, dated task in the occurrence index. It works
/// in the caller's unit of work or transaction, on any thread.
///
/// Lists and tasks share the names of their operations, so that code can be written once for both.
class TasksStorageManager
{
public:
    explicit TasksStorageManager(const TaskAccountProviderBase& account) : account_(account) {}

    QUuid AccountID() const;
    TaskDbData::Account GetAccount(UnitOfWork& unitOfWork) const;
    void UpdateAccount(Transaction& transaction, const std::function<void(TaskDbData::Account&)>& change);
    TaskAccountEntity ToEntity(const TaskDbData::Account& account) const;

    std::vector<CachedTaskList> GetTaskLists(UnitOfWork& unitOfWork) const;
    std::optional<CachedTaskList> GetTaskListByID(UnitOfWork& unitOfWork, const QUuid& taskListID) const;
    std::optional<CachedTaskItem> GetTaskItemByID(UnitOfWork& unitOfWork, const QUuid& taskItemID) const;
    /// The record as it is stored now, if it still is.
    std::optional<CachedTaskList> Reread(UnitOfWork& unitOfWork, const CachedTaskList& list) const;
    std::optional<CachedTaskItem> Reread(UnitOfWork& unitOfWork, const CachedTaskItem& task) const;

    CachedTaskList Restore(const TaskListEntity& row) const;
    CachedTaskItem Restore(const TaskItemEntity& row) const;
    /// Also maps its values, which throws for a record that cannot be understood.
    void SetProviderItem(CachedTaskList& list, ProviderItem item) const;
    void SetProviderItem(CachedTaskItem& task, ProviderItem item) const;

    /// Adds the record, or replaces the one with its id.
    void Store(Transaction& transaction, const CachedTaskList& list);
    void Store(Transaction& transaction, const CachedTaskItem& task);
    void DeleteTaskList(Transaction& transaction, const QUuid& taskListID);
    void DeleteTaskListChildren(Transaction& transaction, const QUuid& taskListID);
    void DeleteTaskItemAndExpanded(Transaction& transaction, const QUuid& taskItemID);
    void Delete(Transaction& transaction, const CachedTaskList& list) { DeleteTaskList(transaction, list.ID); }
    void Delete(Transaction& transaction, const CachedTaskItem& task)
    {
        DeleteTaskItemAndExpanded(transaction, task.ID);
    }

private:
    const TaskAccountProviderBase& account_;
};

} // namespace Brevant

#include "accounts/tasks/TasksStorageManager.h"

#include "accounts/tasks/TaskAccountProviderBase.h"
#include "common/colors/Category.h"

namespace Brevant {
namespace {

void InsertOrUpdate(auto& repository, const QUuid& key, const auto& row)
{
    if (repository.Find(key))
        repository.Update(row);
    else
        repository.Insert(row);
}

ICalendarItem ToCalendarItem(const ITaskItem& task)
{
    return {{.Subject = task.Title,
             .StartDateTime = *task.EndDate,
             .EndDateTime = task.EndDate->AddDays(1),
             .IsAllDay = true},
            CalendarItemType::Task,
            {task.TaskItemID},
            Category::TaskCategoryID};
}

} // namespace

QUuid TasksStorageManager::AccountID() const
{
    return account_.AccountID();
}

TaskDbData::Account TasksStorageManager::GetAccount(UnitOfWork& unitOfWork) const
{
    return TaskDbData::ReadAccount(unitOfWork.TaskAccounts.Get(AccountID()).Data);
}

void TasksStorageManager::UpdateAccount(Transaction& transaction,
                                        const std::function<void(TaskDbData::Account&)>& change)
{
    TaskDbData::Account account = GetAccount(transaction.UnitOfWork());
    change(account);
    transaction.UnitOfWork().TaskAccounts.Update(ToEntity(account));
}

TaskAccountEntity TasksStorageManager::ToEntity(const TaskDbData::Account& account) const
{
    return {account.AccountID,          account_.AccountType(),
            account.ProviderAccountID,  account.ProviderAccountEMail,
            account.AccountDescription, TaskDbData::Write(account)};
}

std::vector<CachedTaskList> TasksStorageManager::GetTaskLists(UnitOfWork& unitOfWork) const
{
    std::vector<CachedTaskList> lists;
    for (const TaskListEntity& row : unitOfWork.TaskLists.GetAll(AccountID()))
        lists.push_back(Restore(row));
    return lists;
}

std::optional<CachedTaskList> TasksStorageManager::GetTaskListByID(UnitOfWork& unitOfWork,
                                                                   const QUuid& taskListID) const
{
    const auto row = unitOfWork.TaskLists.GetByID(AccountID(), taskListID);
    return row ? std::optional(Restore(*row)) : std::nullopt;
}

std::optional<CachedTaskItem> TasksStorageManager::GetTaskItemByID(UnitOfWork& unitOfWork,
                                                                   const QUuid& taskItemID) const
{
    const auto row = unitOfWork.TaskItems.GetByID(AccountID(), taskItemID);
    return row ? std::optional(Restore(*row)) : std::nullopt;
}

std::optional<CachedTaskList> TasksStorageManager::Reread(UnitOfWork& unitOfWork, const CachedTaskList& list) const
{
    return GetTaskListByID(unitOfWork, list.ID);
}

std::optional<CachedTaskItem> TasksStorageManager::Reread(UnitOfWork& unitOfWork, const CachedTaskItem& task) const
{
    return GetTaskItemByID(unitOfWork, task.ID);
}

CachedTaskList TasksStorageManager::Restore(const TaskListEntity& row) const
{
    CachedTaskList list = TaskDbData::ReadTaskList(account_.records_.TaskList, row.Data);
    if (list.ProviderItem)
        list.ProviderFieldValues = account_.MapTaskList(list.ProviderItem);
    return list;
}

CachedTaskItem TasksStorageManager::Restore(const TaskItemEntity& row) const
{
    CachedTaskItem task = TaskDbData::ReadTaskItem(account_.records_.TaskItem, row.Data);
    if (task.ProviderItem)
        SetProviderItem(task, task.ProviderItem);
    return task;
}

void TasksStorageManager::SetProviderItem(CachedTaskList& list, ProviderItem item) const
{
    list.ProviderFieldValues = account_.MapTaskList(item);
    list.ProviderItem = std::move(item);
}

void TasksStorageManager::SetProviderItem(CachedTaskItem& task, ProviderItem item) const
{
    task.ProviderFieldValues = account_.MapTaskItem(item);
    task.ProviderFieldValues.TaskListID = task.TaskListID;
    task.ProviderItem = std::move(item);
}

void TasksStorageManager::Store(Transaction& transaction, const CachedTaskList& list)
{
    const ITaskList values = list.ToTaskList();
    InsertOrUpdate(transaction.UnitOfWork().TaskLists, list.ID,
                   TaskListEntity{
                       .TaskListID = list.ID,
                       .AccountID = AccountID(),
                       .ProviderTaskListID = list.ProviderID,
                       .Title = values.Title,
                       .IsDefaultList = values.IsDefaultList,
                       .LastUpdated = values.LastUpdated,
                       .SyncOperation = values.SyncOperation,
                       .Data = TaskDbData::Write(list),
                   });
}

void TasksStorageManager::Store(Transaction& transaction, const CachedTaskItem& task)
{
    UnitOfWork& store = transaction.UnitOfWork();
    const ITaskItem values = task.ToTaskItem();
    InsertOrUpdate(store.TaskItems, task.ID,
                   TaskItemEntity{
                       .TaskItemID = task.ID,
                       .AccountID = AccountID(),
                       .TaskListID = task.TaskListID,
                       .ProviderTaskItemID = task.ProviderID,
                       .Title = values.Title,
                       .IsCompleted = values.IsCompleted,
                       .EndDate = values.EndDate,
                       .LastUpdated = values.LastUpdated,
                       .SyncOperation = values.SyncOperation,
                       .Data = TaskDbData::Write(task),
                   });
    store.CIExpanded.DeleteForCalendarItem(task.ID);
    if (values.EndDate && !values.IsCompleted && !task.Pending.IsDelete())
        store.CIExpanded.Insert(ToCalendarItem(values));
}

void TasksStorageManager::DeleteTaskList(Transaction& transaction, const QUuid& taskListID)
{
    DeleteTaskListChildren(transaction, taskListID);
    transaction.UnitOfWork().TaskLists.Delete(taskListID);
}

void TasksStorageManager::DeleteTaskListChildren(Transaction& transaction, const QUuid& taskListID)
{
    transaction.UnitOfWork().CIExpanded.DeleteForTaskList(taskListID);
    transaction.UnitOfWork().TaskItems.DeleteForTaskList(taskListID);
}

void TasksStorageManager::DeleteTaskItemAndExpanded(Transaction& transaction, const QUuid& taskItemID)
{
    transaction.UnitOfWork().CIExpanded.DeleteForCalendarItem(taskItemID);
    transaction.UnitOfWork().TaskItems.Delete(taskItemID);
}

} // namespace Brevant

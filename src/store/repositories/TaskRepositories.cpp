/*
 * Reads and deletes the stored task accounts, task lists and task items through the shared
 * `connection_`. Whole entities come from `Select` with a WHERE clause, and lookups of one row
 * pass that result through `SingleOrNone`. Results that join, count or leave out columns go
 * through `Connection::Query`, where a reader fills each element by column position. A deletion
 * still to be synchronised stays in the table as a row marked `ToBeDeleted`, which
 * `GetTaskListCounts` and `GetTasks` filter out.
 */
#include "store/repositories/TaskRepositories.h"

#include "common/errors/ExceptionCreator.h"
#include "store/repositories/Schema.h"

namespace Brevant {
namespace {

// The columns stand in the order that `ReadTask` reads. The space at the end matters, as callers
// append their WHERE clause directly.
const std::string kSelectTasksWithList =
    "SELECT ti.AccountID, ti.TaskListID, ti.TaskItemID, tl.Title, ti.Title, ti.IsCompleted, ti.EndDate, ti.LastUpdated "
    "FROM TaskItem ti JOIN TaskList tl ON ti.TaskListID = tl.TaskListID ";

// Reads by position, so each SELECT used with it must yield these eight columns in this order.
// Swapping the two titles would go unnoticed, both being text.
void ReadTask(Statement& row, TaskData& task)
{
    row.Read(task.AccountID, task.TaskListID, task.TaskItemID, task.TaskListTitle, task.TaskTitle, task.IsCompleted,
             task.EndDate, task.LastUpdated);
}

} // namespace

bool TaskAccountRepository::AccountExists(AccountType accountType, const QString& providerAccountID) const
{
    // Without a matching row `Scalar` returns the default of `bool`, so no row means false.
    return connection_.Scalar<bool>("SELECT 1 FROM TaskAccount WHERE AccountType = ? AND ProviderAccountID = ?",
                                    accountType, providerAccountID);
}

std::vector<TaskListEntity> TaskListRepository::GetAll(const QUuid& accountID) const
{
    return Select<TaskListEntity>(connection_, "WHERE AccountID = ? ORDER BY rowid", accountID);
}

std::optional<TaskListEntity> TaskListRepository::GetByID(const QUuid& accountID, const QUuid& taskListID) const
{
    return SingleOrNone(
        Select<TaskListEntity>(connection_, "WHERE AccountID = ? AND TaskListID = ?", accountID, taskListID));
}

std::optional<TaskListEntity> TaskListRepository::GetByProviderID(const QUuid& accountID,
                                                                  const QString& providerTaskListID) const
{
    return SingleOrNone(Select<TaskListEntity>(connection_, "WHERE AccountID = ? AND ProviderTaskListID = ?", accountID,
                                               providerTaskListID));
}

std::vector<TaskListCount> TaskListRepository::GetTaskListCounts() const
{
    const auto read = [](Statement& row, TaskListCount& list) {
        row.Read(list.AccountID, list.TaskListID, list.Title, list.IsDefaultList, list.Count);
    };
    // The conditions on the task belong in the ON clause: in WHERE they would drop lists without
    // an open task. Such a list keeps one row with a NULL `TaskItemID`, which `count` skips,
    // giving 0. A list with three tasks, one completed and another marked deleted, gives 1. `?1`
    // is bound once and serves both comparisons.
    return connection_.Query<TaskListCount>(
        read,
        "SELECT tl.AccountID, tl.TaskListID, tl.Title, tl.IsDefaultList, count(ti.TaskItemID) FROM TaskList tl "
        "LEFT JOIN TaskItem ti ON ti.TaskListID = tl.TaskListID AND ti.SyncOperation <> ?1 AND ti.IsCompleted = 0 "
        "WHERE tl.SyncOperation <> ?1 GROUP BY tl.TaskListID ORDER BY tl.AccountID, tl.IsDefaultList DESC, tl.Title",
        SyncOperation::ToBeDeleted);
}

void TaskListRepository::DeleteForAccount(const QUuid& accountID)
{
    // Removes the rows outright instead of marking them `ToBeDeleted`.
    connection_.Execute("DELETE FROM TaskList WHERE AccountID = ?", accountID);
}

std::vector<TaskItemEntity> TaskItemRepository::GetAll(const QUuid& accountID) const
{
    return Select<TaskItemEntity>(connection_, "WHERE AccountID = ? ORDER BY rowid", accountID);
}

std::optional<TaskItemEntity> TaskItemRepository::GetByID(const QUuid& accountID, const QUuid& taskItemID) const
{
    return SingleOrNone(
        Select<TaskItemEntity>(connection_, "WHERE AccountID = ? AND TaskItemID = ?", accountID, taskItemID));
}

std::optional<TaskItemEntity> TaskItemRepository::GetByProviderID(const QUuid& accountID,
                                                                  const QString& providerTaskItemID) const
{
    // The provider's ID is matched within one account; the same ID under another account is not
    // found.
    return SingleOrNone(Select<TaskItemEntity>(connection_, "WHERE AccountID = ? AND ProviderTaskItemID = ?", accountID,
                                               providerTaskItemID));
}

std::vector<TaskData> TaskItemRepository::GetTasks(const QUuid& taskListID) const
{
    // The empty literal holds the place of the list's title, so that the later columns keep their
    // positions for `ReadTask`. Completed tasks are included.
    return connection_.Query<TaskData>(
        ReadTask,
        "SELECT AccountID, TaskListID, TaskItemID, '', Title, IsCompleted, EndDate, LastUpdated FROM TaskItem "
        "WHERE TaskListID = ? AND SyncOperation <> ?",
        taskListID, SyncOperation::ToBeDeleted);
}

std::vector<TaskData> TaskItemRepository::GetOpenTasksInPeriod(std::optional<DateTime> startPeriod,
                                                               std::optional<DateTime> endPeriod) const
{
    if (!startPeriod && !endPeriod)
        throw NotImplementedException("GetOpenTasksInPeriod");
    // A missing bound becomes the earliest or latest `DateTime`, so one statement serves every
    // case. With adjoining periods, a task due exactly at the boundary falls only in the later
    // one. A NULL `EndDate` satisfies neither comparison.
    return connection_.Query<TaskData>(
        ReadTask, kSelectTasksWithList + "WHERE ti.IsCompleted = 0 AND ti.EndDate >= ? AND ti.EndDate < ?",
        startPeriod.value_or(DateTime::MinValue()), endPeriod.value_or(DateTime::MaxValue()));
}

std::vector<TaskData> TaskItemRepository::SearchTasks(const QString& searchText) const
{
    // Searches the task's own title, not the list's, and includes completed tasks.
    return connection_.Query<TaskData>(ReadTask, kSelectTasksWithList + "WHERE ti.Title LIKE ?",
                                       Containing(searchText));
}

void TaskItemRepository::DeleteForTaskList(const QUuid& taskListID)
{
    connection_.Execute("DELETE FROM TaskItem WHERE TaskListID = ?", taskListID);
}

void TaskItemRepository::DeleteForAccount(const QUuid& accountID)
{
    connection_.Execute("DELETE FROM TaskItem WHERE AccountID = ?", accountID);
}

} // namespace Brevant

#pragma once

#include "model/tasks/TaskData.h"
#include "store/repositories/RepositoryBase.h"

namespace Brevant {

class TaskAccountRepository : public RepositoryBase<TaskAccountEntity>
{
public:
    using RepositoryBase::RepositoryBase;

    bool AccountExists(AccountType accountType, const QString& providerAccountID) const;
};

class TaskListRepository : public RepositoryBase<TaskListEntity>
{
public:
    using RepositoryBase::GetAll;
    using RepositoryBase::RepositoryBase;

    /// In the order in which they were stored.
    std::vector<TaskListEntity> GetAll(const QUuid& accountID) const;
    std::optional<TaskListEntity> GetByID(const QUuid& accountID, const QUuid& taskListID) const;
    std::optional<TaskListEntity> GetByProviderID(const QUuid& accountID, const QString& providerTaskListID) const;
    /// Every list that the user has not deleted: by account, the default list first, then by title.
    std::vector<TaskListCount> GetTaskListCounts() const;

    void DeleteForAccount(const QUuid& accountID);
};

class TaskItemRepository : public RepositoryBase<TaskItemEntity>
{
public:
    using RepositoryBase::GetAll;
    using RepositoryBase::RepositoryBase;

    /// In the order in which they were stored.
    std::vector<TaskItemEntity> GetAll(const QUuid& accountID) const;
    std::optional<TaskItemEntity> GetByID(const QUuid& accountID, const QUuid& taskItemID) const;
    /// Throws when several rows match.
    std::optional<TaskItemEntity> GetByProviderID(const QUuid& accountID, const QString& providerTaskItemID) const;

    /// The tasks of a list that the user has not deleted, without the list's title.
    std::vector<TaskData> GetTasks(const QUuid& taskListID) const;
    /// The open tasks due from `startPeriod` up to, but not at, `endPeriod`. One bound may be missing, not both.
    std::vector<TaskData> GetOpenTasksInPeriod(std::optional<DateTime> startPeriod,
                                               std::optional<DateTime> endPeriod) const;
    std::vector<TaskData> SearchTasks(const QString& searchText) const;

    void DeleteForTaskList(const QUuid& taskListID);
    void DeleteForAccount(const QUuid& accountID);
};

} // namespace Brevant

#pragma once

#include "model/accounts/IAccount.h"
#include "model/tasks/Task.h"

#include <optional>
#include <vector>

namespace Brevant {

/// An account with task lists. Edits are written to the store and marked for the next synchronisation.
class ITaskAccount : public IAccount
{
public:
    /// Without the lists that the user has deleted.
    virtual std::vector<ITaskList> GetTaskLists() const = 0;
    virtual std::optional<ITaskList> GetTaskList(const QUuid& taskListID) const = 0;
    virtual std::optional<ITaskItem> GetTaskItem(const QUuid& taskItemID) const = 0;

    virtual ITaskList AddTaskList(const ITaskListFields& fields) = 0;
    /// The default list can be neither changed nor deleted.
    virtual void UpdateTaskList(const QUuid& taskListID, const ITaskListFields& fields) = 0;
    virtual void DeleteTaskList(const QUuid& taskListID) = 0;

    virtual ITaskItem AddTaskItem(const ITaskItemFields& fields) = 0;
    virtual void UpdateTaskItem(const QUuid& taskItemID, const ITaskItemFields& fields) = 0;
    virtual void DeleteTaskItem(const QUuid& taskItemID) = 0;
};

} // namespace Brevant

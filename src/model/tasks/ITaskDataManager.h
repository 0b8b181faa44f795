#pragma once

#include "model/tasks/TaskData.h"

#include <vector>

namespace Brevant {

/// The read side of the stored tasks. Blocking; safe from any thread.
class ITaskDataManager
{
public:
    virtual ~ITaskDataManager() = default;

    virtual TaskListsData GetTaskLists() const = 0;
    virtual std::vector<TaskData> GetOverdue() const = 0;
    virtual std::vector<TaskData> GetToday() const = 0;
    /// The open tasks due in the seven days that begin today.
    virtual std::vector<TaskData> GetNextDays() const = 0;
    virtual std::vector<TaskData> GetTasks(const QUuid& taskListID) const = 0;
    virtual std::vector<TaskData> SearchTasks(const QString& searchText) const = 0;
};

} // namespace Brevant

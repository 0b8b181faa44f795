#pragma once

#include "model/tasks/ITaskDataManager.h"

namespace Brevant {

/// Reads the task tables, over all task accounts.
class TaskDataManager final : public ITaskDataManager
{
public:
    TaskListsData GetTaskLists() const override;
    std::vector<TaskData> GetOverdue() const override;
    std::vector<TaskData> GetToday() const override;
    std::vector<TaskData> GetNextDays() const override;
    std::vector<TaskData> GetTasks(const QUuid& taskListID) const override;
    std::vector<TaskData> SearchTasks(const QString& searchText) const override;
};

} // namespace Brevant

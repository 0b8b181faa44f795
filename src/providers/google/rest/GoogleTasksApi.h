#pragma once

#include "accounts/web/OAuthJsonBase.h"
#include "providers/google/records/Task.h"

namespace Brevant::Google {

/// The tasks interface for one signed-in user. An account makes one for each hook.
class GoogleTasksApi final : public OAuthJsonBase
{
public:
    GoogleTasksApi(std::stop_token cancel, std::shared_ptr<IOAuthToken> token);

    TaskList GetDefaultTaskList() const;
    TaskListsResponse GetTaskLists(int maxResults, const QString& pageToken) const;
    TaskList InsertTaskList(const TaskList& taskList) const;
    TaskList UpdateTaskList(const QString& id, const TaskList& taskList) const;
    /// A list that is gone already counts as deleted.
    void DeleteTaskList(const QString& id) const;

    /// Ordered by their last change, the deleted and hidden ones included.
    TaskItemsResponse GetTasks(const QString& taskListID, int maxResults, std::optional<DateTime> updatedMin,
                               const QString& pageToken) const;
    TaskItem InsertTaskItem(const QString& taskListID, const TaskItem& taskItem) const;
    TaskItem UpdateTaskItem(const QString& taskListID, const QString& taskId, const TaskItem& taskItem) const;
    /// A task that is gone already counts as deleted.
    void DeleteTaskItem(const QString& taskListID, const QString& taskId) const;

private:
    QString HandleProviderResponseErrorContent(const HttpException& error) const override;

    template <class Record>
    Record RequestGoogleData(const QString& param) const
    {
        return GetData<Record>(param);
    }
};

} // namespace Brevant::Google

#include "providers/google/rest/GoogleTasksApi.h"

#include "common/time/DateTimeExtensions.h"
#include "platform/DeploymentSettings.h"
#include "providers/google/rest/GoogleError.h"

#include <QUrl>

namespace Brevant::Google {
namespace {

QString ListPath(const QString& id)
{
    return "/users/@me/lists/" + OAuthJsonBase::EscapeId(id);
}

QString TaskPath(const QString& taskListID, const QString& taskId = {})
{
    const QString tasks = "/lists/" + OAuthJsonBase::EscapeId(taskListID) + "/tasks";
    return taskId.isEmpty() ? tasks : tasks + '/' + OAuthJsonBase::EscapeId(taskId);
}

} // namespace

QString LastUpdatedText(const std::optional<DateTime>& updated)
{
    return updated ? ToUtcString(*updated) : QString();
}

GoogleTasksApi::GoogleTasksApi(std::stop_token cancel, std::shared_ptr<IOAuthToken> token)
    : OAuthJsonBase(std::move(cancel), std::move(token), DeploymentSettings::GetUrl("Google/TasksUrl", "/tasks/v1"))
{
}

TaskList GoogleTasksApi::GetDefaultTaskList() const
{
    return RequestGoogleData<TaskList>("/users/@me/lists/@default");
}

TaskListsResponse GoogleTasksApi::GetTaskLists(int maxResults, const QString& pageToken) const
{
    QString param = QString("/users/@me/lists?maxResults=%1").arg(maxResults);
    if (!pageToken.isEmpty())
        param += "&pageToken=" + QUrl::toPercentEncoding(pageToken);
    return RequestGoogleData<TaskListsResponse>(param);
}

TaskList GoogleTasksApi::InsertTaskList(const TaskList& taskList) const
{
    return PostData<TaskList>("/users/@me/lists", taskList);
}

TaskList GoogleTasksApi::UpdateTaskList(const QString& id, const TaskList& taskList) const
{
    return PatchData<TaskList>(ListPath(id), taskList);
}

void GoogleTasksApi::DeleteTaskList(const QString& id) const
{
    IgnoreNotFound([&] { DeleteData(ListPath(id)); });
}

TaskItemsResponse GoogleTasksApi::GetTasks(const QString& taskListID, int maxResults,
                                           std::optional<DateTime> updatedMin, const QString& pageToken) const
{
    QString param = QString("/lists/%1/tasks?maxResults=%2&orderBy=updated&showHidden=true&showDeleted=true")
                        .arg(QUrl::toPercentEncoding(taskListID), QString::number(maxResults));
    if (updatedMin)
        param += "&updatedMin=" + QUrl::toPercentEncoding(ToUtcString(*updatedMin));
    if (!pageToken.isEmpty())
        param += "&pageToken=" + QUrl::toPercentEncoding(pageToken);
    return RequestGoogleData<TaskItemsResponse>(param);
}

TaskItem GoogleTasksApi::InsertTaskItem(const QString& taskListID, const TaskItem& taskItem) const
{
    return PostData<TaskItem>(TaskPath(taskListID), taskItem);
}

TaskItem GoogleTasksApi::UpdateTaskItem(const QString& taskListID, const QString& taskId,
                                        const TaskItem& taskItem) const
{
    return PatchData<TaskItem>(TaskPath(taskListID, taskId), taskItem);
}

void GoogleTasksApi::DeleteTaskItem(const QString& taskListID, const QString& taskId) const
{
    IgnoreNotFound([&] { DeleteData(TaskPath(taskListID, taskId)); });
}

QString GoogleTasksApi::HandleProviderResponseErrorContent(const HttpException& error) const
{
    return ReadGoogleError(error);
}

} // namespace Brevant::Google

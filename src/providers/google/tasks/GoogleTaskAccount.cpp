#include "providers/google/tasks/GoogleTaskAccount.h"

#include "accounts/sync/OptionalTime.h"
#include "accounts/web/PageLimit.h"
#include "common/async/Pause.h"
#include "common/time/Clock.h"
#include "providers/google/rest/GoogleApi.h"
#include "providers/google/rest/OAuth2Google.h"

#include <QSet>

namespace Brevant::Google {
namespace {

constexpr int kPageSize = 250;
constexpr int kMaxPages = 40;
constexpr auto kPauseBetweenPages = std::chrono::milliseconds(100);

void SetTaskStatus(TaskItem& taskItem, bool isCompleted, DateTime utcNow)
{
    taskItem.status = isCompleted ? TaskItem::STATUS_COMPLETED : TaskItem::STATUS_NEEDSACTION;
    taskItem.completed = isCompleted ? std::optional(utcNow) : std::nullopt;
}

} // namespace

GoogleTaskAccount::GoogleTaskAccount()
    : TaskAccountProviderBase({ProviderItemType::Of<TaskList>(), ProviderItemType::Of<TaskItem>()})
{
}

GoogleTasksApi GoogleTaskAccount::Api(const Brevant::AccountSecurityInfo& securityInfo)
{
    return {CancellationToken(), TokenSource(GoogleTasksSignIn(), securityInfo)};
}

ProviderAccountInfo GoogleTaskAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    const User user = GoogleApi(CancellationToken(), TokenSource(GoogleTasksSignIn(), securityInfo)).GetCurrentUser();
    return {user.email, user.id, "Google Tasks"};
}

CachedTaskListFields GoogleTaskAccount::MapTaskList(const ProviderItem& taskList) const
{
    const auto& list = taskList.As<TaskList>();
    return {.Title = list.title.value_or(QString()),
            .IsDefaultList = list.IsDefaultList.value_or(false),
            .LastUpdated = OptionalTime::ToLocal(list.updated)};
}

CachedTaskItemFields GoogleTaskAccount::MapTaskItem(const ProviderItem& taskItem) const
{
    const auto& task = taskItem.As<TaskItem>();
    return {.Title = task.title.value_or(QString()),
            .IsCompleted = task.IsCompleted(),
            .EndDate = task.due ? std::optional(CachedTaskItem::ConvertUtcEndDateToLocalTime(*task.due)) : std::nullopt,
            .Description = task.notes.value_or(QString()),
            .LastUpdated = OptionalTime::ToLocal(task.updated)};
}

template <class Item>
std::vector<Item> GoogleTaskAccount::ReadPages(const QString& limitName,
                                               const std::function<ItemsResponse<Item>(QString)>& read)
{
    PageLimit limit(limitName, kMaxPages);
    std::vector<Item> received;
    QString pageToken;
    do {
        limit.BeginPage();
        ItemsResponse<Item> page = read(pageToken);
        CheckCancelled();
        if (page.items) {
            limit.AddChanges(page.items->size());
            LogSync(QString("Response change count: %1").arg(page.items->size()));
            std::ranges::move(*page.items, std::back_inserter(received));
        }
        pageToken = page.nextPageToken;
        if (!pageToken.isEmpty() && !Pause(kPauseBetweenPages, CancellationToken()))
            CheckCancelled();
    } while (!pageToken.isEmpty());
    return received;
}

void GoogleTaskAccount::SyncReceiveTaskListsFromProvider(TaskListReceiver& receiver)
{
    const GoogleTasksApi api = Api();
    if (defaultProviderTaskListID_.isEmpty())
        defaultProviderTaskListID_ = api.GetDefaultTaskList().id;
    // Nothing is written before all pages are in, so that a failed read deletes nothing.
    std::vector<TaskList> lists = ReadPages<TaskList>(
        "Google tasks", [&](const QString& pageToken) { return api.GetTaskLists(kPageSize, pageToken); });

    QSet<QString> listed;
    for (TaskList& list : lists) {
        list.IsDefaultList = list.id == defaultProviderTaskListID_;
        listed.insert(list.id);
        receiver.SyncReceiveTaskListCreateOrUpdate(std::move(list));
    }
    receiver.DeleteAllExcept(listed);
}

void GoogleTaskAccount::SyncReceiveTaskItemsForTaskListFromProvider(TaskItemReceiver& receiver)
{
    const GoogleTasksApi api = Api();
    const QString& listId = receiver.TaskList().ProviderID;
    std::optional<DateTime>& bound = receiver.ChangeMarker.LastTasksItemUpdateTime;
    const std::vector<TaskItem> tasks = ReadPages<TaskItem>(
        "GMail", [&](const QString& pageToken) { return api.GetTasks(listId, kPageSize, bound, pageToken); });

    std::optional<DateTime> newest;
    for (const TaskItem& task : tasks) {
        if (task.IsDeleted())
            receiver.SyncReceiveTaskItemDelete(task.id);
        else
            receiver.SyncReceiveTaskItemCreateOrUpdate(task);
        if (task.updated && (!newest || task.updated->ToUniversalTime() > *newest))
            newest = task.updated->ToUniversalTime();
    }
    if (newest)
        bound = newest;
}

TaskItem GoogleTaskAccount::CreateNewProviderItem(const CachedTaskItem& task, DateTime utcNow)
{
    const CachedTaskItemFields& fields = task.CurrentFieldValues();
    TaskItem item;
    item.title = fields.Title;
    item.notes = fields.Description;
    if (fields.EndDate)
        item.due = ConvertDueDateToProvider(*fields.EndDate);

    if (!task.ProviderItem) {
        SetTaskStatus(item, fields.IsCompleted, utcNow);
        return item;
    }
    const auto& received = task.ProviderItem.As<TaskItem>();
    if (received.IsCompleted() != fields.IsCompleted)
        SetTaskStatus(item, fields.IsCompleted, utcNow);
    else
        item.completed = received.completed;
    return item;
}

DateTime GoogleTaskAccount::ConvertDueDateToProvider(DateTime dueDate)
{
    return dueDate.Date().WithKind(DateTimeKind::Utc);
}

ProviderItem GoogleTaskAccount::SyncSendTaskListAddToProvider(const CachedTaskList& list)
{
    TaskList record;
    record.title = list.CurrentFieldValues().Title;
    return Api().InsertTaskList(record);
}

ProviderItem GoogleTaskAccount::SyncSendTaskListUpdateToProvider(const CachedTaskList& list)
{
    TaskList record;
    record.title = list.CurrentFieldValues().Title;
    return Api().UpdateTaskList(list.ProviderID, record);
}

void GoogleTaskAccount::SyncSendTaskListDeleteToProvider(const CachedTaskList& list)
{
    Api().DeleteTaskList(list.ProviderID);
}

ProviderItem GoogleTaskAccount::SyncSendTaskItemAddToProvider(const CachedTaskList& list, const CachedTaskItem& task)
{
    return Api().InsertTaskItem(list.ProviderID, CreateNewProviderItem(task, Clock::UtcNow()));
}

ProviderItem GoogleTaskAccount::SyncSendTaskItemUpdateToProvider(const CachedTaskList& list, const CachedTaskItem& task)
{
    return Api().UpdateTaskItem(list.ProviderID, task.ProviderID, CreateNewProviderItem(task, Clock::UtcNow()));
}

void GoogleTaskAccount::SyncSendTaskItemDeleteToProvider(const CachedTaskList& list, const CachedTaskItem& task)
{
    Api().DeleteTaskItem(list.ProviderID, task.ProviderID);
}

} // namespace Brevant::Google

#include "providers/microsoft/tasks/MicrosoftTaskAccount.h"

#include "accounts/sync/OptionalTime.h"
#include "common/text/Localizer.h"
#include "providers/microsoft/records/Task.h"
#include "providers/microsoft/rest/ChangeReader.h"

namespace Brevant::Microsoft {
namespace {

/// The member that holds the title in this dialect.
auto TitleOfList(const Dialect& dialect)
{
    return dialect.IsGraph() ? &TaskFolder::DisplayName : &TaskFolder::Name;
}

auto TitleOfTask(const Dialect& dialect)
{
    return dialect.IsGraph() ? &TaskItem::Title : &TaskItem::Subject;
}

QString PathOf(const char* format, const QString& listId, const QString& taskId = {})
{
    return FormatText(format, {MicrosoftApi::EscapeId(listId), MicrosoftApi::EscapeId(taskId)});
}

/// What the task has at the service but not here stays as it is: its progress, its formatting and its reminder.
TaskItem CreateNewProviderItem(const Dialect& dialect, const CachedTaskItem& task)
{
    const CachedTaskItemFields& fields = task.CurrentFieldValues();
    const TaskItem received = task.ProviderItem ? task.ProviderItem.As<TaskItem>() : TaskItem();

    TaskItem item;
    item.*TitleOfTask(dialect) = fields.Title;
    item.DueDateTime = TaskDateTimeTimeZone::Create(OptionalTime::ToLocal(fields.EndDate));
    if (!IsSameText(fields.Description, task.ProviderFieldValues.Description))
        item.Body = ItemBody{dialect.Spell("Text"), fields.Description};

    const bool keepsStatus = !received.Status.isEmpty() && fields.IsCompleted == task.ProviderFieldValues.IsCompleted;
    item.Status = keepsStatus ? received.Status : dialect.Spell(fields.IsCompleted ? "Completed" : "NotStarted");
    if (dialect.IsGraph()) {
        item.ReminderDateTime = received.ReminderDateTime ? received.ReminderDateTime : Null<TaskDateTimeTimeZone>();
        item.IsReminderOn = received.IsReminderOn.value_or(false);
    }
    return item;
}

} // namespace

MicrosoftTaskAccount::MicrosoftTaskAccount(const Dialect& dialect)
    : TaskAccountProviderBase({ProviderItemType::Of<TaskFolder>(), ProviderItemType::Of<TaskItem>()}), dialect_(dialect)
{
}

MicrosoftApi MicrosoftTaskAccount::Api(const Brevant::AccountSecurityInfo& securityInfo)
{
    return {dialect_, CancellationToken(), TokenSource(dialect_.TasksSignIn(), securityInfo)};
}

ProviderAccountInfo MicrosoftTaskAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    return Api(securityInfo).GetAccountInfo();
}

CachedTaskListFields MicrosoftTaskAccount::MapTaskList(const ProviderItem& taskList) const
{
    const auto& list = taskList.As<TaskFolder>();
    return {.Title = (list.*TitleOfList(dialect_)).value_or(QString()),
            .IsDefaultList = list.IsDefaultFolder == true || list.WellknownListName == "defaultList"};
}

CachedTaskItemFields MicrosoftTaskAccount::MapTaskItem(const ProviderItem& taskItem) const
{
    const auto& task = taskItem.As<TaskItem>();
    return {.Title = (task.*TitleOfTask(dialect_)).value_or(QString()),
            .IsCompleted = dialect_.Is(task.Status, "Completed"),
            .EndDate = task.DueDateTime ? std::optional(task.DueDateTime->GetLocalTime()) : std::nullopt,
            .Description = task.Body ? task.Body->ToPlainText() : QString(),
            .LastUpdated = OptionalTime::ToLocal(task.LastModifiedDateTime)};
}

void MicrosoftTaskAccount::SyncReceiveTaskListsFromProvider(TaskListReceiver& receiver)
{
    const MicrosoftApi api = Api();
    ChangeReader reader(api, receiver, dialect_.TaskLists);
    QString& cursor = CursorIn(receiver.ChangeMarker);
    cursor = reader.Read<TaskFolder>(cursor, [&](std::vector<TaskFolder> page) {
        LogPage(page.size());
        // A mailbox's only folder is its default one, flagged or not.
        if (!dialect_.IsGraph() && reader.IsFullRead() && page.size() == 1)
            page.front().IsDefaultFolder = true;
        for (TaskFolder& list : page) {
            if (list.IsDeleted())
                receiver.SyncReceiveTaskListDelete(list.Id);
            else
                receiver.SyncReceiveTaskListCreateOrUpdate(std::move(list));
        }
    });
    if (const auto listed = reader.GetListingAfterRestart())
        receiver.DeleteAllExcept(*listed);
}

void MicrosoftTaskAccount::SyncReceiveTaskItemsForTaskListFromProvider(TaskItemReceiver& receiver)
{
    const MicrosoftApi api = Api();
    ChangeReader reader(api, receiver, dialect_.Tasks, {api.EscapeId(receiver.TaskList().ProviderID)});
    QString& cursor = CursorIn(receiver.ChangeMarker);
    cursor = reader.Read<TaskItem>(cursor, [&](std::vector<TaskItem> page) {
        LogPage(page.size());
        for (TaskItem& task : page) {
            if (task.IsDeleted())
                receiver.SyncReceiveTaskItemDelete(task.Id);
            else
                receiver.SyncReceiveTaskItemCreateOrUpdate(std::move(task));
        }
    });
    // A full read after the service forgot the cursor names no removals: what it no longer lists is gone.
    if (const auto listed = reader.GetListingAfterRestart())
        receiver.DeleteAllExcept(*listed);
}

ProviderItem MicrosoftTaskAccount::SyncSendTaskListAddToProvider(const CachedTaskList& list)
{
    return SendList(HttpMethod::Post, dialect_.TaskPaths.Lists, list.CurrentFieldValues().Title);
}

ProviderItem MicrosoftTaskAccount::SyncSendTaskListUpdateToProvider(const CachedTaskList& list)
{
    const QString path = PathOf(dialect_.TaskPaths.List, list.ProviderID);
    return SendList(HttpMethod::Patch, path, list.CurrentFieldValues().Title);
}

void MicrosoftTaskAccount::SyncSendTaskListDeleteToProvider(const CachedTaskList& list)
{
    const QString path = PathOf(dialect_.TaskPaths.List, list.ProviderID);
    // Renamed first, so that what stays of it in the mailbox cannot clash with another list of that title.
    const QString uniqueTitle =
        list.CurrentFieldValues().Title + '-' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    IgnoreNotFound([&] {
        SendList(HttpMethod::Patch, path, uniqueTitle);
        Api().DeleteData(path);
    });
}

ProviderItem MicrosoftTaskAccount::SyncSendTaskItemAddToProvider(const CachedTaskList& list, const CachedTaskItem& task)
{
    return SendTask(HttpMethod::Post, PathOf(dialect_.TaskPaths.Tasks, list.ProviderID), task);
}

ProviderItem MicrosoftTaskAccount::SyncSendTaskItemUpdateToProvider(const CachedTaskList& list,
                                                                    const CachedTaskItem& task)
{
    return SendTask(HttpMethod::Patch, PathOf(dialect_.TaskPaths.TaskToUpdate, list.ProviderID, task.ProviderID), task);
}

void MicrosoftTaskAccount::SyncSendTaskItemDeleteToProvider(const CachedTaskList& list, const CachedTaskItem& task)
{
    const QString path = PathOf(dialect_.TaskPaths.TaskToDelete, list.ProviderID, task.ProviderID);
    IgnoreNotFound([&] { Api().DeleteData(path); });
}

ProviderItem MicrosoftTaskAccount::SendList(const char* method, const QString& path, const QString& title)
{
    TaskFolder list;
    list.*TitleOfList(dialect_) = title;
    return Api().Send<TaskFolder>(method, path, list);
}

ProviderItem MicrosoftTaskAccount::SendTask(const char* method, const QString& path, const CachedTaskItem& task)
{
    return Api().Send<TaskItem>(method, path, CreateNewProviderItem(dialect_, task),
                                MicrosoftApi::GetTimeZoneRequestHeaders());
}

QString& MicrosoftTaskAccount::CursorIn(TaskChangeMarker& marker) const
{
    return dialect_.IsGraph() ? marker.LastDeltaLink : marker.LastDeltaToken;
}

void MicrosoftTaskAccount::LogPage(size_t changeCount) const
{
    LogSync(QString("TaskFolders Sync Response change count: %1").arg(changeCount));
}

} // namespace Brevant::Microsoft

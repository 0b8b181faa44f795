/*
 * Joins the task engine to a MemoryTaskService, whose maps it reads and changes directly. Lists
 * and tasks are both MemoryTask records, so one Put files either kind in the map it is given.
 * Changes of the maps run as the work of Serve, so an action that throws first leaves them alone.
 * A receive sends the full content each time; its change marker only alters the text of the next
 * request.
 */
#include "support/memory/MemoryTaskAccount.h"

#include "support/memory/MemoryAccount.h"

namespace Brevant {
namespace {

class MemoryTaskAccount final : public TaskAccountProviderBase
{
public:
    explicit MemoryTaskAccount(std::shared_ptr<MemoryTaskService> service)
        : TaskAccountProviderBase({ProviderItemType::Of<MemoryTask>(), ProviderItemType::Of<MemoryTask>()}),
          service_(std::move(service))
    {
    }

    Brevant::AccountType AccountType() const override { return AccountType::GMail; }

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override
    {
        return SignIn(service_->Requests, securityInfo);
    }

    CachedTaskListFields MapTaskList(const ProviderItem& taskList) const override
    {
        const auto& list = taskList.As<MemoryTask>();
        return {list.Title, list.IsDefaultList};
    }

    CachedTaskItemFields MapTaskItem(const ProviderItem& taskItem) const override
    {
        const auto& task = taskItem.As<MemoryTask>();
        return {.Title = task.Title, .IsCompleted = task.IsCompleted, .EndDate = task.Due, .Description = task.Notes};
    }

    void SyncReceiveTaskListsFromProvider(TaskListReceiver& receiver) override
    {
        // Both actions for this request have run when Receive returns, so they can still change
        // the lists read below.
        Receive("lists", receiver.ChangeMarker);
        QSet<QString> listed;
        for (const auto& [id, list] : service_->Lists) {
            listed.insert(id);
            receiver.SyncReceiveTaskListCreateOrUpdate(list);
        }
        // Lists are deleted by their absence, whereas tasks are deleted only by being named in
        // `DeletedTasks`.
        receiver.DeleteAllExcept(listed);
    }

    void SyncReceiveTaskItemsForTaskListFromProvider(TaskItemReceiver& receiver) override
    {
        Receive(receiver.TaskList().CurrentFieldValues().Title, receiver.ChangeMarker);
        // Tasks of different lists share one map, so the list's id picks out its own.
        for (const auto& [id, task] : service_->Tasks) {
            if (task.ListId == receiver.TaskList().ProviderID)
                receiver.SyncReceiveTaskItemCreateOrUpdate(task);
        }
        // Taking a task out of `Tasks` is not enough for the receiver to hear of it: its id must
        // be here. The ids are neither filtered by list nor cleared, so each receive of a list
        // reports them again.
        for (const QString& id : service_->DeletedTasks)
            receiver.SyncReceiveTaskItemDelete(id);
    }

    ProviderItem SyncSendTaskListAddToProvider(const CachedTaskList& list) override { return Save("add", list); }
    ProviderItem SyncSendTaskListUpdateToProvider(const CachedTaskList& list) override { return Save("update", list); }

    void SyncSendTaskListDeleteToProvider(const CachedTaskList& list) override
    {
        // Uses the title from the provider's values, where Save uses the current one. The two can
        // differ after a local rename.
        service_->Requests.Serve("delete list " + list.ProviderFieldValues.Title,
                                 [&] { service_->Lists.erase(list.ProviderID); });
    }

    ProviderItem SyncSendTaskItemAddToProvider(const CachedTaskList& list, const CachedTaskItem& task) override
    {
        return Save("add", list, task);
    }

    ProviderItem SyncSendTaskItemUpdateToProvider(const CachedTaskList& list, const CachedTaskItem& task) override
    {
        return Save("update", list, task);
    }

    void SyncSendTaskItemDeleteToProvider(const CachedTaskList&, const CachedTaskItem& task) override
    {
        service_->Requests.Serve("delete task " + task.ProviderFieldValues.Title,
                                 [&] { service_->Tasks.erase(task.ProviderID); });
    }

    void Receive(const QString& subject, TaskChangeMarker& marker)
    {
        service_->Requests.Serve("receive " + subject + marker.LastDeltaToken);
        // Set only after Serve, so a failed receive keeps its old marker. With an empty marker the
        // request is "receive Inbox", and the next one "receive Inbox again".
        marker.LastDeltaToken = " again";
    }

    // A list without a provider id goes to Put with an empty one, and gets its id there.
    MemoryTask Save(const QString& verb, const CachedTaskList& list)
    {
        return Put(verb + " list ", service_->Lists, {list.ProviderID, list.CurrentFieldValues().Title});
    }

    MemoryTask Save(const QString& verb, const CachedTaskList& list, const CachedTaskItem& task)
    {
        const CachedTaskItemFields& values = task.CurrentFieldValues();
        // Fills MemoryTask by position, with `false` for `IsDefaultList`. A field added in the
        // middle of that struct would shift the values after it.
        return Put(verb + " task ", service_->Tasks,
                   {task.ProviderID, values.Title, false, list.ProviderID, values.IsCompleted, values.EndDate,
                    values.Description});
    }

    // Serves both adding and updating: the record replaces the one with its id as a whole, or is
    // inserted. `verb` has to end with a space.
    MemoryTask Put(const QString& verb, std::map<QString, MemoryTask>& table, MemoryTask record)
    {
        // Chosen before the work, so that the stored and the returned record have the same id. It
        // is random, so adding again without a provider id makes a second record, unlike the
        // events of MemoryAccount.
        if (record.Id.isEmpty())
            record.Id = QUuid::createUuid().toString();
        service_->Requests.Serve(verb + record.Title, [&] { table[record.Id] = record; });
        return record;
    }

    const std::shared_ptr<MemoryTaskService> service_;
};

} // namespace

void MemoryTask::Describe(FieldList<MemoryTask>& field)
{
    field("id", &MemoryTask::Id);
    field("title", &MemoryTask::Title);
    field("isDefaultList", &MemoryTask::IsDefaultList);
    field("listId", &MemoryTask::ListId);
    field("isCompleted", &MemoryTask::IsCompleted);
    field("due", &MemoryTask::Due);
    field("notes", &MemoryTask::Notes);
}

AccountAuthorizationMode MemoryTaskAccountFactory::AuthorizationMode() const
{
    return AccountAuthorizationMode::CaldavUsernamePassword;
}

std::shared_ptr<ITaskAccount> MemoryTaskAccountFactory::Connect(const QString& userName) const
{
    // The password passes SignIn, which refuses only "wrong". The cast is unchecked, so the
    // created account has to be an ITaskAccount.
    return std::static_pointer_cast<ITaskAccount>(Create({}, {.UserName = userName, .Password = "secret"}, {}));
}

std::shared_ptr<TaskAccountProviderBase> MemoryTaskAccountFactory::New() const
{
    // The service is shared, so accounts of one factory see the same lists and tasks.
    return std::make_shared<MemoryTaskAccount>(service_);
}

} // namespace Brevant

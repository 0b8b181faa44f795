/*
 * Carries out one synchronisation of a task account: lists are sent and received, then tasks. For
 * sending, it goes through the rows with a pending change, loads each one and passes it to `Send`;
 * `Request` picks the provider's hook, and `StoreAnswer` merges the answer into the record as it
 * is by then. For receiving, it gives the provider a receiver and commits it afterwards. A failed
 * request leaves the pending change in the store, so the next run tries it again.
 */
#include "accounts/tasks/TaskSync.h"

#include "accounts/AccountExceptions.h"
#include "accounts/tasks/TasksStorageManager.h"
#include "common/logging/QuillonAnalytics.h"

namespace Brevant {
namespace {

/// Whether a record that has gone from the store needs a deletion of its own at the service.
bool NeedsOwnDeletion(UnitOfWork&, const CachedTaskList&)
{
    return true;
}

bool NeedsOwnDeletion(UnitOfWork& unitOfWork, const CachedTaskItem& task)
{
    const auto list = unitOfWork.TaskLists.Find(task.TaskListID);
    // If the list has gone or is about to be deleted, its tasks go with it and need no request of
    // their own.
    return list && list->SyncOperation != SyncOperation::ToBeDeleted;
}

/// The user's side of a record alone.
CachedTaskList WithoutService(const CachedTaskList& list)
{
    // What is not named here falls back to its default: the provider's id, record and values, and
    // the change marker, which belonged to the list that the service has deleted.
    return {{.ID = list.ID, .Pending = list.Pending}};
}

CachedTaskItem WithoutService(const CachedTaskItem& task)
{
    return {{.ID = task.ID, .Pending = task.Pending}, task.TaskListID};
}

} // namespace

// Keeps references only, so the object must not outlive the account or the parameters.
// `SyncContent` makes one for a single run.
TaskSync::TaskSync(TaskAccountProviderBase& account, const SyncParam& syncParam)
    : account_(account), storage_(*account.storage_), run_(account.CurrentRun()), syncParam_(syncParam)
{
}

void TaskSync::Run(SyncResult& result)
{
    // Lists first: a new list's tasks go out with the id that the service has just given it.
    run_.Step(result, "Tasklists", [&](SyncResult& step) { SyncTaskLists(step); });
    run_.Step(result, "TaskItems", [&](SyncResult& step) { SyncTaskItems(step); });
}

void TaskSync::SyncTaskLists(SyncResult& result)
{
    run_.LoggedStep(result, "SyncTaskListsSend", "Send TaskLists", {},
                    [&](SyncResult& step) { SyncTaskListsSend(step); });
    // When only one list is to be synchronised, pending changes to all lists are still sent, but
    // the lists are not read again.
    if (!syncParam_.TaskListIdToSync) {
        run_.LoggedStep(result, "ReceiveTaskLists", "Receive TaskLists", {}, [&](SyncResult& step) {
            TaskListReceiver receiver(run_, step, storage_);
            account_.SyncReceiveTaskListsFromProvider(receiver);
            // Comes after the provider's hook has returned; a hook that throws skips it.
            receiver.Commit();
        });
    }
    account_.Track(AnalyticsEventAction::SyncTaskLists);
}

void TaskSync::SyncTaskItems(SyncResult& result)
{
    run_.LoggedStep(result, "SyncTaskItemsSend", "Send TaskItems", {},
                    [&](SyncResult& step) { SyncTaskItemsSend(step); });
    run_.LoggedStep(result, "ReceiveTaskItems", "Receive TaskItems", {},
                    [&](SyncResult& step) { SyncReceiveTaskItems(step); });
    account_.Track(AnalyticsEventAction::SyncTaskItems);
}

void TaskSync::SyncTaskListsSend(SyncResult& result)
{
    UnitOfWork unitOfWork("SyncTaskListsSend");
    for (const TaskListEntity& row : unitOfWork.TaskLists.GetAll(account_.AccountID())) {
        if (row.SyncOperation == SyncOperation::None)
            continue;
        run_.Guard(result, [&] {
            // The rows were read before the first request, and the user may have removed this
            // record since. It is then skipped.
            if (const auto list = storage_.GetTaskListByID(unitOfWork, row.TaskListID))
                Send(*list, result);
        });
    }
}

void TaskSync::SyncTaskItemsSend(SyncResult& result)
{
    UnitOfWork unitOfWork("SyncTaskItemsSend");
    for (const TaskItemEntity& row : unitOfWork.TaskItems.GetAll(account_.AccountID())) {
        if (row.SyncOperation == SyncOperation::None)
            continue;
        run_.Guard(result, [&] {
            if (const auto task = storage_.GetTaskItemByID(unitOfWork, row.TaskItemID))
                Send(*task, result);
        });
    }
}

void TaskSync::SyncReceiveTaskItems(SyncResult& result)
{
    UnitOfWork unitOfWork("SyncReceiveTaskItems");
    for (const CachedTaskList& list : storage_.GetTaskLists(unitOfWork)) {
        // A list that still has a pending change, such as one whose sending failed, is left for a
        // later run. Without a requested id, `value_or` yields the list's own id and every other
        // list passes; with the id of list B, list A is skipped.
        if (list.Pending.Exists() || syncParam_.TaskListIdToSync.value_or(list.ID) != list.ID)
            continue;
        const QString title = list.CurrentFieldValues().Title;
        run_.LoggedStep(result, "ReceiveTaskItemsForTaskList " + title, "Receive TaskItems for list", title,
                        [&](SyncResult& step) {
                            TaskItemReceiver receiver(run_, step, storage_, list);
                            account_.SyncReceiveTaskItemsForTaskListFromProvider(receiver);
                            receiver.Commit();
                        });
    }
}

template <class Cached>
void TaskSync::Send(const Cached& sent, SyncResult& result)
{
    run_.CheckCancelled();
    ProviderItem answer;
    WithAppointmentData([&] { return TaskDbData::Write(sent); }, [&] { answer = Request(sent); });
    // Throws before the answer is stored. An added record without an id could not be matched with
    // anything the service reports later.
    if (sent.Pending.IsAdd() && answer.ID().isEmpty())
        throw FormatException("The service did not answer with the id of what was added.");
    StoreAnswer(sent, answer);
    ++(sent.Pending.IsAdd() ? result.Added : sent.Pending.IsDelete() ? result.Deleted : result.Updated);
}

ProviderItem TaskSync::Request(const CachedTaskList& list)
{
    if (list.Pending.IsAdd())
        return account_.SyncSendTaskListAddToProvider(list);
    if (!list.Pending.IsDelete())
        return account_.SyncSendTaskListUpdateToProvider(list);
    account_.SyncSendTaskListDeleteToProvider(list);
    return {};
}

ProviderItem TaskSync::Request(const CachedTaskItem& task)
{
    UnitOfWork unitOfWork("GetTaskList");
    const auto list = storage_.GetTaskListByID(unitOfWork, task.TaskListID);
    // Happens when adding the list failed earlier in the run. The task keeps its pending change
    // and can go out once the list has an id.
    if (!list || list->ProviderID.isEmpty())
        throw InvalidOperationException("The task's list is not at the service yet.");
    if (task.Pending.IsAdd())
        return account_.SyncSendTaskItemAddToProvider(*list, task);
    if (!task.Pending.IsDelete())
        return account_.SyncSendTaskItemUpdateToProvider(*list, task);
    account_.SyncSendTaskItemDeleteToProvider(*list, task);
    return {};
}

// Merges the answer to `sent` into the stored record, which the user may have changed or deleted
// during the request. So it works on a fresh copy and uses `sent` to tell what the service knows
// by now.
template <class Cached>
void TaskSync::StoreAnswer(const Cached& sent, const ProviderItem& answer)
{
    UnitOfWork unitOfWork("SyncSendTask");
    Transaction transaction(unitOfWork);
    std::optional<Cached> current = storage_.Reread(unitOfWork, sent);
    if (!current) {
        // After an update or a deletion there is nothing left to do for a record that has gone.
        // After an add, the service holds something that the store has lost, and it would stay
        // there.
        if (!sent.Pending.IsAdd() || !NeedsOwnDeletion(unitOfWork, sent))
            return;
        // The user deleted it as never sent, but the service has it now.
        current = sent;
        // This revives the record as a deletion. Below it gets the id from the answer and is
        // stored, so that the next run can delete it at the service.
        current->Pending.Delete();
    }

    // Has to come before the branches, as they test what is still pending once the sent change is
    // accounted for.
    current->Pending.Settle(sent.Pending);
    if (!sent.Pending.IsDelete()) {
        if (sent.Pending.IsAdd())
            current->ProviderID = answer.ID();
        // Applies to updates too. An edit that the user made during the request remains in
        // `Pending` on top of the new provider values.
        storage_.SetProviderItem(*current, answer);
        storage_.Store(transaction, *current);
    } else if (current->Pending.IsAdd()) {
        // The user has saved it again meanwhile, and the service no longer knows it.
        current = WithoutService(*current);
        storage_.Store(transaction, *current);
    } else {
        // The service has confirmed the deletion and the user has not saved the record again, so
        // the marked row is no longer needed.
        storage_.Delete(transaction, *current);
    }
    transaction.Commit();
}

} // namespace Brevant

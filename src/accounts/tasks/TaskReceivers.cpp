/*
 * Brings the changes that a provider reports into the local store. The public methods mostly just
 * queue a callback; it runs later with a transaction, looks up the row by its provider id and then
 * creates, updates or deletes. The counts in the result therefore grow when the callbacks run, not
 * when the provider reports. Each receiver also saves its change marker: the one for lists in the
 * account, the one for tasks in their list.
 */
#include "accounts/tasks/TaskReceivers.h"

#include "accounts/tasks/TasksStorageManager.h"
#include "common/errors/Exception.h"

namespace Brevant {
namespace {

/// Stores a received list or task: in `knownRow` if there is one, and otherwise as `fresh`.
template <class Cached>
void CreateOrUpdate(ChangeReceiver& receiver, TasksStorageManager& storage, Transaction& transaction,
                    const auto& knownRow, Cached fresh, const ProviderItem& item)
{
    // Stays empty when the item is unchanged or could not be processed, and then nothing is stored
    // or counted. `Store` is outside the guard, so a failure of the database is not treated as a
    // fault of this one item.
    std::optional<Cached> changed;
    receiver.GuardItem([&] {
        Cached record = knownRow ? storage.Restore(*knownRow) : std::move(fresh);
        // Compares the provider's records only, so an unsent edit does not make an item count as
        // changed.
        if (record.ProviderItem.ToJson() == item.ToJson())
            return;
        storage.SetProviderItem(record, item);
        changed = std::move(record);
    });
    if (changed) {
        storage.Store(transaction, *changed);
        // If a service reports one unknown list, one with a new title and one that is the same as
        // before, the result is one added and one updated.
        ++(knownRow ? receiver.Result().Updated : receiver.Result().Added);
    }
}

} // namespace

TaskListReceiver::TaskListReceiver(const SyncRun& run, SyncResult& result, TasksStorageManager& storage)
    : ChangeReceiver(run, result), storage_(storage)
{
    UnitOfWork unitOfWork("SyncTaskListsReceive");
    ChangeMarker = storage_.GetAccount(unitOfWork);
}

void TaskListReceiver::SyncReceiveTaskListCreateOrUpdate(ProviderItem item)
{
    if (!GuardItem([&] { RequireID(item); }))
        return;
    // The lookup has to be inside the callback. If the same id is reported twice, the second
    // callback then finds the row made by the first and updates it, instead of adding another.
    Enqueue([this, item](Transaction& transaction) {
        const auto known = transaction.UnitOfWork().TaskLists.GetByProviderID(storage_.AccountID(), item.ID());
        CreateOrUpdate(*this, storage_, transaction, known, CachedTaskList{{QUuid::createUuid(), item.ID()}}, item);
    });
}

void TaskListReceiver::SyncReceiveTaskListDelete(const QString& providerID)
{
    Enqueue([this, providerID](Transaction& transaction) {
        if (const auto known = transaction.UnitOfWork().TaskLists.GetByProviderID(storage_.AccountID(), providerID)) {
            storage_.DeleteTaskList(transaction, known->TaskListID);
            ++Result().Deleted;
        }
    });
}

void TaskListReceiver::DeleteAllExcept(const QSet<QString>& providerIDs)
{
    // Rows still waiting in the queue would be missing from the query below.
    Flush();
    UnitOfWork unitOfWork("SyncTaskListsReceive");
    for (const TaskListEntity& row : unitOfWork.TaskLists.GetAll(storage_.AccountID())) {
        // With stored ids "a" and "b" and a set holding only "a", "b" is deleted. An empty set
        // deletes every list that has a provider id, so a listing that broke off must not end up
        // here.
        if (!row.ProviderTaskListID.isEmpty() && !providerIDs.contains(row.ProviderTaskListID))
            SyncReceiveTaskListDelete(row.ProviderTaskListID);
    }
}

void TaskListReceiver::StoreMarker(Transaction& transaction)
{
    // Replaces only the marker, so an identity written during the run is kept.
    storage_.UpdateAccount(transaction, [&](TaskChangeMarker& stored) { stored = ChangeMarker; });
}

// `ChangeMarker` is copied before `taskList` is moved from. This depends on the order of the
// members in the class, not on the order written here.
TaskItemReceiver::TaskItemReceiver(const SyncRun& run, SyncResult& result, TasksStorageManager& storage,
                                   CachedTaskList taskList)
    : ChangeReceiver(run, result),
      ChangeMarker(taskList.ChangeMarker),
      storage_(storage),
      taskList_(std::move(taskList))
{
}

void TaskItemReceiver::SyncReceiveTaskItemCreateOrUpdate(ProviderItem item)
{
    if (!GuardItem([&] { RequireID(item); }))
        return;
    Enqueue([this, item](Transaction& transaction) {
        UnitOfWork& store = transaction.UnitOfWork();
        const auto list = store.TaskLists.Find(taskList_.ID);
        // A list that is gone altogether ends the callback with an error, while one marked for
        // deletion only makes it skip the task.
        if (!list)
            throw Exception("Provider TaskListID not found");
        // The user may have deleted the list since the request went out.
        if (list->SyncOperation == SyncOperation::ToBeDeleted)
            return;
        // Searches the whole account and not just this list, so a task stored under another list
        // is updated and not added a second time.
        const auto known = store.TaskItems.GetByProviderID(storage_.AccountID(), item.ID());
        CreateOrUpdate(*this, storage_, transaction, known,
                       CachedTaskItem{{QUuid::createUuid(), item.ID()}, taskList_.ID}, item);
    });
}

void TaskItemReceiver::SyncReceiveTaskItemDelete(const QString& providerID)
{
    Enqueue([this, providerID](Transaction& transaction) {
        if (const auto known = transaction.UnitOfWork().TaskItems.GetByProviderID(storage_.AccountID(), providerID)) {
            storage_.DeleteTaskItemAndExpanded(transaction, known->TaskItemID);
            ++Result().Deleted;
        }
    });
}

void TaskItemReceiver::DeleteAllExcept(const QSet<QString>& providerIDs)
{
    Flush();
    UnitOfWork unitOfWork("SyncReceiveTaskItems");
    for (const TaskItemEntity& row : unitOfWork.TaskItems.GetAll(storage_.AccountID())) {
        // `GetAll` returns the tasks of all lists. Without the test for the list, those of the
        // other lists would be deleted as missing from this listing.
        if (row.TaskListID == taskList_.ID && !row.ProviderTaskItemID.isEmpty() &&
            !providerIDs.contains(row.ProviderTaskItemID))
            SyncReceiveTaskItemDelete(row.ProviderTaskItemID);
    }
}

void TaskItemReceiver::StoreMarker(Transaction& transaction)
{
    // `taskList_` is as old as the start of the receiving. Storing it would undo an edit made
    // since then, so only the marker goes into a fresh copy, and nothing is stored if the list has
    // gone.
    if (auto current = storage_.Reread(transaction.UnitOfWork(), taskList_)) {
        current->ChangeMarker = ChangeMarker;
        storage_.Store(transaction, *current);
    }
}

} // namespace Brevant

/*
 * Keeps a task account's lists and tasks in the local store, applies the user's edits to them and
 * starts the synchronisation. An edit loads or creates a cached record, changes its `Pending` part
 * and stores it, all in one transaction; a failed check throws before anything is stored.
 * `SyncContent` later hands the account to `TaskSync`, which sends what is pending and receives
 * the rest. Lookups open a unit of work without a transaction and return model objects built from
 * the cached records.
 */
#include "accounts/tasks/TaskAccountProviderBase.h"

#include "accounts/tasks/TaskSync.h"
#include "accounts/tasks/TasksStorageManager.h"
#include "common/errors/Exception.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"

namespace Brevant {
namespace {

// Turns an empty optional, the result for an unknown id, into an `ArgumentException`. Otherwise it
// moves the record out, so that the caller has its own copy to change and store.
template <class Cached>
Cached Existing(std::optional<Cached> record, const char* whenMissing)
{
    if (!record)
        throw ArgumentException(whenMissing);
    return std::move(*record);
}

/// A list that the user makes or renames is never the default one.
CachedTaskListFields AsEntered(const ITaskListFields& fields)
{
    return {.Title = fields.Title, .LastUpdated = fields.LastUpdated};
}

CachedTaskItemFields AsEntered(ITaskItemFields fields)
{
    // Replaces the time that the caller passed, whereas a list keeps the caller's `LastUpdated`.
    fields.LastUpdated = Clock::Now();
    return fields;
}

/// What was never sent needs no deletion at the service.
void DeleteOrMark(TasksStorageManager& storage, Transaction& transaction, auto record)
{
    if (record.Pending.IsAdd()) {
        storage.Delete(transaction, record);
    } else {
        // The row has to stay for now: `TaskSync` finds the deletions to send by going through the
        // stored rows, and removes this one when the service has answered.
        record.Pending.Delete();
        storage.Store(transaction, record);
    }
}

} // namespace

// `storage_` gets `*this` while the derived provider does not exist yet, so the storage manager's
// constructor must not call hooks such as `MapTaskList`. `records_` is declared before `storage_`
// and is therefore already set at that point.
TaskAccountProviderBase::TaskAccountProviderBase(const ProviderTaskRecords& records)
    : records_(records), storage_(std::make_unique<TasksStorageManager>(*this))
{
}

// Defined here because the header only declares `TasksStorageManager`, and `std::unique_ptr` needs
// the complete type to delete it.
TaskAccountProviderBase::~TaskAccountProviderBase() = default;

void TaskAccountProviderBase::CompleteCreation(const IAccountOptions&)
{
    Init();
}

void TaskAccountProviderBase::StoreNewAccount(const AccountIdentity& identity)
{
    UnitOfWork unitOfWork("CreateInDb");
    Transaction transaction(unitOfWork);
    // The check and the insert share a transaction. The key is the account type with the
    // provider's account id, so the same id may occur under another type.
    if (unitOfWork.TaskAccounts.AccountExists(AccountType(), identity.ProviderAccountID))
        throw Exception(Localizer::GetString("AccountExists"));
    unitOfWork.TaskAccounts.Insert(storage_->ToEntity({identity}));
    transaction.Commit();
}

AccountIdentity TaskAccountProviderBase::ReadIdentity(UnitOfWork& unitOfWork, const QUuid& accountID)
{
    return TaskDbData::ReadAccount(unitOfWork.TaskAccounts.Get(accountID).Data);
}

void TaskAccountProviderBase::WriteIdentity(Transaction& transaction, const AccountIdentity& identity)
{
    // Assigning through `AccountIdentity&` replaces only that base of the stored account. Its
    // change marker stays, so the next synchronisation still continues from where the last one
    // ended.
    storage_->UpdateAccount(transaction, [&](AccountIdentity& stored) { stored = identity; });
}

void TaskAccountProviderBase::VerifyUser(const ProviderAccountInfo& info) const
{
    RequireSameUser(info);
}

AccountSyncResult TaskAccountProviderBase::Sync(std::stop_token cancel, const SyncParam& syncParam)
{
    Track(AnalyticsEventAction::SyncStart);
    AccountSyncResult result = AccountBase::Sync(std::move(cancel), syncParam);
    // Unlike a calendar account it also remembers a run that was cancelled.
    SetLastSyncResult(result);
    // The value sent with the end event is the number of errors in the whole result, 0 for a run
    // without any.
    Track(AnalyticsEventAction::SyncEnd, int(result.AllErrors().size()));
    return result;
}

void TaskAccountProviderBase::SyncContent(const SyncParam& syncParam, AccountSyncResult& result)
{
    TaskSync(*this, syncParam).Run(result);
}

void TaskAccountProviderBase::Track(AnalyticsEventAction action, int value) const
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Synchronisation, action, EnumName(AccountType()), value);
}

void TaskAccountProviderBase::Remove()
{
    UnitOfWork unitOfWork("Remove");
    Transaction transaction(unitOfWork);
    // Goes from the dependent rows up to the account, in one transaction, so that no task or list
    // is left without its account if a step fails.
    unitOfWork.CIExpanded.DeleteTasksForAccount(AccountID());
    unitOfWork.TaskItems.DeleteForAccount(AccountID());
    unitOfWork.TaskLists.DeleteForAccount(AccountID());
    unitOfWork.TaskAccounts.Delete(AccountID());
    transaction.Commit();
}

std::vector<ITaskList> TaskAccountProviderBase::GetTaskLists() const
{
    UnitOfWork unitOfWork("GetTaskLists");
    std::vector<ITaskList> lists;
    for (const CachedTaskList& list : storage_->GetTaskLists(unitOfWork)) {
        // A list marked for deletion is still stored until the service has been told, but the user
        // should no longer see it.
        if (!list.Pending.IsDelete())
            lists.push_back(list.ToTaskList());
    }
    return lists;
}

std::optional<ITaskList> TaskAccountProviderBase::GetTaskList(const QUuid& taskListID) const
{
    UnitOfWork unitOfWork("GetTaskList");
    const auto list = storage_->GetTaskListByID(unitOfWork, taskListID);
    return list ? std::optional(list->ToTaskList()) : std::nullopt;
}

std::optional<ITaskItem> TaskAccountProviderBase::GetTaskItem(const QUuid& taskItemID) const
{
    UnitOfWork unitOfWork("GetTaskItem");
    const auto task = storage_->GetTaskItemByID(unitOfWork, taskItemID);
    return task ? std::optional(task->ToTaskItem()) : std::nullopt;
}

ITaskList TaskAccountProviderBase::AddTaskList(const ITaskListFields& fields)
{
    // The local id is made here and identifies the list from now on. `ProviderID` stays empty
    // until `TaskSync` has sent the list and stored the answer.
    CachedTaskList list{{QUuid::createUuid()}};
    list.Pending.Add(AsEntered(fields));

    UnitOfWork unitOfWork("AddTaskList");
    Transaction transaction(unitOfWork);
    storage_->Store(transaction, list);
    transaction.Commit();
    return list.ToTaskList();
}

void TaskAccountProviderBase::UpdateTaskList(const QUuid& taskListID, const ITaskListFields& fields)
{
    UnitOfWork unitOfWork("UpdateTaskList");
    Transaction transaction(unitOfWork);
    CachedTaskList list = Existing(storage_->GetTaskListByID(unitOfWork, taskListID), "Task list unknown");
    if (list.CurrentFieldValues().IsDefaultList)
        throw Exception(Localizer::GetString("CannotChangeDefaultList"));
    list.Pending.Update(AsEntered(fields));
    storage_->Store(transaction, list);
    transaction.Commit();
}

void TaskAccountProviderBase::DeleteTaskList(const QUuid& taskListID)
{
    UnitOfWork unitOfWork("DeleteTaskList");
    Transaction transaction(unitOfWork);
    const CachedTaskList list = Existing(storage_->GetTaskListByID(unitOfWork, taskListID), "Task list unknown");
    if (list.CurrentFieldValues().IsDefaultList)
        throw Exception(Localizer::GetString("CannotDeleteDefaultList"));
    // The children go first and in the same transaction, because the list's own row may either
    // disappear or stay behind as a marked deletion.
    storage_->DeleteTaskListChildren(transaction, taskListID);
    DeleteOrMark(*storage_, transaction, list);
    transaction.Commit();
}

ITaskItem TaskAccountProviderBase::AddTaskItem(const ITaskItemFields& fields)
{
    CachedTaskItem task{{QUuid::createUuid()}, fields.TaskListID};
    task.Pending.Add(AsEntered(fields));

    UnitOfWork unitOfWork("AddTaskItem");
    Transaction transaction(unitOfWork);
    // Called only for its exception: a task must not be stored under a list that does not exist.
    // The returned list is not used.
    Existing(storage_->GetTaskListByID(unitOfWork, fields.TaskListID), "Task list unknown");
    storage_->Store(transaction, task);
    transaction.Commit();
    return task.ToTaskItem();
}

void TaskAccountProviderBase::UpdateTaskItem(const QUuid& taskItemID, const ITaskItemFields& fields)
{
    UnitOfWork unitOfWork("UpdateTaskItem");
    Transaction transaction(unitOfWork);
    CachedTaskItem task = Existing(storage_->GetTaskItemByID(unitOfWork, taskItemID), "Task unknown");
    // Moves the task to the list named in the new fields. If it was in list A and the fields name
    // list B, the record itself now points to B, and that is the list `TaskSync::Request` looks up
    // when it sends the edit.
    task.TaskListID = Existing(storage_->GetTaskListByID(unitOfWork, fields.TaskListID), "Task list unknown").ID;
    task.Pending.Update(AsEntered(fields));
    storage_->Store(transaction, task);
    transaction.Commit();
}

void TaskAccountProviderBase::DeleteTaskItem(const QUuid& taskItemID)
{
    UnitOfWork unitOfWork("DeleteTaskItem");
    Transaction transaction(unitOfWork);
    DeleteOrMark(*storage_, transaction, Existing(storage_->GetTaskItemByID(unitOfWork, taskItemID), "Task unknown"));
    transaction.Commit();
}

} // namespace Brevant

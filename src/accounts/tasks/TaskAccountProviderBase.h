#pragma once

#include "accounts/AccountBase.h"
#include "accounts/tasks/TaskReceivers.h"
#include "model/accounts/ITaskAccount.h"

namespace Brevant {

enum class AnalyticsEventAction;

/// The records that a task provider stores, each as `ProviderItemType::Of<Record>()`.
struct ProviderTaskRecords
{
    const ProviderItemType* TaskList = nullptr;
    const ProviderItemType* TaskItem = nullptr;
};

/// The base of every task account, and the twin of `AccountProviderBase`. A synchronisation sends the lists, receives
/// the lists, sends the tasks and receives the tasks. Unlike a calendar account it is stored as soon as it is created.
///
/// Hooks report failure by throwing. Besides these, a provider supplies `AccountType` and the hooks of `AccountBase`.
class TaskAccountProviderBase : public AccountBase<ITaskAccount>
{
public:
    ~TaskAccountProviderBase() override;

    AccountSyncResult Sync(std::stop_token cancel, const SyncParam& syncParam) final;
    void Remove() final;

    std::vector<ITaskList> GetTaskLists() const final;
    std::optional<ITaskList> GetTaskList(const QUuid& taskListID) const final;
    std::optional<ITaskItem> GetTaskItem(const QUuid& taskItemID) const final;

    ITaskList AddTaskList(const ITaskListFields& fields) final;
    void UpdateTaskList(const QUuid& taskListID, const ITaskListFields& fields) final;
    void DeleteTaskList(const QUuid& taskListID) final;

    ITaskItem AddTaskItem(const ITaskItemFields& fields) final;
    void UpdateTaskItem(const QUuid& taskItemID, const ITaskItemFields& fields) final;
    void DeleteTaskItem(const QUuid& taskItemID) final;

protected:
    explicit TaskAccountProviderBase(const ProviderTaskRecords& records);

    // Mapping. Any thread calls these at any time, also while the store is locked: they only compute.

    virtual CachedTaskListFields MapTaskList(const ProviderItem& taskList) const = 0;
    /// The framework fills in `TaskListID`.
    virtual CachedTaskItemFields MapTaskItem(const ProviderItem& taskItem) const = 0;

    // Receiving. A list or task counts as changed when its stored form differs.

    virtual void SyncReceiveTaskListsFromProvider(TaskListReceiver& receiver) = 0;
    virtual void SyncReceiveTaskItemsForTaskListFromProvider(TaskItemReceiver& receiver) = 0;

    // Sending. Adding and updating return the record as the service now holds it.

    virtual ProviderItem SyncSendTaskListAddToProvider(const CachedTaskList& list) = 0;
    virtual ProviderItem SyncSendTaskListUpdateToProvider(const CachedTaskList& list) = 0;
    virtual void SyncSendTaskListDeleteToProvider(const CachedTaskList& list) = 0;
    virtual ProviderItem SyncSendTaskItemAddToProvider(const CachedTaskList& list, const CachedTaskItem& task) = 0;
    virtual ProviderItem SyncSendTaskItemUpdateToProvider(const CachedTaskList& list, const CachedTaskItem& task) = 0;
    virtual void SyncSendTaskItemDeleteToProvider(const CachedTaskList& list, const CachedTaskItem& task) = 0;

private:
    friend class TaskSync;
    friend class TasksStorageManager;

    void CompleteCreation(const IAccountOptions& options) final;
    void StoreNewAccount(const AccountIdentity& identity) final;
    AccountIdentity ReadIdentity(UnitOfWork& unitOfWork, const QUuid& accountID) final;
    void WriteIdentity(Transaction& transaction, const AccountIdentity& identity) final;
    void VerifyUser(const ProviderAccountInfo& info) const final;
    void SyncContent(const SyncParam& syncParam, AccountSyncResult& result) final;
    void Track(AnalyticsEventAction action, int value = 0) const;

    const ProviderTaskRecords records_;
    const std::unique_ptr<TasksStorageManager> storage_;
};

} // namespace Brevant

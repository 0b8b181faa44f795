#pragma once

#include "accounts/tasks/TaskAccountProviderBase.h"
#include "providers/google/rest/GoogleTasksApi.h"

namespace Brevant::Google {

/// The task lists of a Google account.
class GoogleTaskAccount final : public TaskAccountProviderBase
{
public:
    GoogleTaskAccount();

    Brevant::AccountType AccountType() const override { return Brevant::AccountType::GMail; }

    /// The record that adding or updating the task sends. `utcNow` is the time of a completion.
    static TaskItem CreateNewProviderItem(const CachedTaskItem& task, DateTime utcNow);
    /// Midnight UTC of the day that the due date names, whatever the zone.
    static DateTime ConvertDueDateToProvider(DateTime dueDate);

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override;

    CachedTaskListFields MapTaskList(const ProviderItem& taskList) const override;
    CachedTaskItemFields MapTaskItem(const ProviderItem& taskItem) const override;

    void SyncReceiveTaskListsFromProvider(TaskListReceiver& receiver) override;
    void SyncReceiveTaskItemsForTaskListFromProvider(TaskItemReceiver& receiver) override;

    ProviderItem SyncSendTaskListAddToProvider(const CachedTaskList& list) override;
    ProviderItem SyncSendTaskListUpdateToProvider(const CachedTaskList& list) override;
    void SyncSendTaskListDeleteToProvider(const CachedTaskList& list) override;
    ProviderItem SyncSendTaskItemAddToProvider(const CachedTaskList& list, const CachedTaskItem& task) override;
    ProviderItem SyncSendTaskItemUpdateToProvider(const CachedTaskList& list, const CachedTaskItem& task) override;
    void SyncSendTaskItemDeleteToProvider(const CachedTaskList& list, const CachedTaskItem& task) override;

    /// Reads every page of a list.
    template <class Item>
    std::vector<Item> ReadPages(const QString& limitName, const std::function<ItemsResponse<Item>(QString)>& read);
    GoogleTasksApi Api() { return Api(AccountSecurityInfo()); }
    GoogleTasksApi Api(const Brevant::AccountSecurityInfo& securityInfo);

    /// Asked for again after each start, by the first read of the lists.
    QString defaultProviderTaskListID_;
};

} // namespace Brevant::Google

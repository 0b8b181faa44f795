#pragma once

#include "accounts/tasks/TaskAccountProviderBase.h"
#include "providers/microsoft/rest/MicrosoftApi.h"

namespace Brevant::Microsoft {

/// The To Do lists (Graph) or task folders (Outlook) of a Microsoft account.
class MicrosoftTaskAccount final : public TaskAccountProviderBase
{
public:
    explicit MicrosoftTaskAccount(const Dialect& dialect);

    Brevant::AccountType AccountType() const override { return dialect_.AccountType; }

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

    ProviderItem SendList(const char* method, const QString& path, const QString& title);
    ProviderItem SendTask(const char* method, const QString& path, const CachedTaskItem& task);
    QString& CursorIn(TaskChangeMarker& marker) const;
    void LogPage(size_t changeCount) const;
    MicrosoftApi Api() { return Api(AccountSecurityInfo()); }
    MicrosoftApi Api(const Brevant::AccountSecurityInfo& securityInfo);

    const Dialect& dialect_;
};

} // namespace Brevant::Microsoft

#pragma once

#include "accounts/ProviderItem.h"
#include "accounts/sync/PendingChange.h"
#include "model/tasks/Task.h"

namespace Brevant {

using CachedTaskListFields = ITaskListFields;
using CachedTaskItemFields = ITaskItemFields;

/// Where the next read of an account's lists, or of a list's tasks, starts. A provider uses the one its service has.
struct TaskChangeMarker
{
    std::optional<DateTime> LastTasksItemUpdateTime;
    QString LastDeltaToken;
    QString LastDeltaLink;
};

/// A stored task list or task: what the service holds, with the user's unsent edit on top.
template <class Fields>
struct CachedTaskRecord
{
    QUuid ID;
    /// These two are missing until an added one has been sent.
    QString ProviderID;
    Brevant::ProviderItem ProviderItem;
    /// Mapped from the provider item.
    Fields ProviderFieldValues;
    PendingChange<Fields> Pending;

    const Fields& CurrentFieldValues() const { return Pending.HasValues() ? *Pending.Values : ProviderFieldValues; }
};

struct CachedTaskList : CachedTaskRecord<CachedTaskListFields>
{
    TaskChangeMarker ChangeMarker;

    ITaskList ToTaskList() const;
};

struct CachedTaskItem : CachedTaskRecord<CachedTaskItemFields>
{
    QUuid TaskListID;

    ITaskItem ToTaskItem() const;
    /// Local midnight of the date that a due time has in UTC, so that it is the same day in every zone.
    static DateTime ConvertUtcEndDateToLocalTime(DateTime dueDate);
};

} // namespace Brevant

/*
 * Turns cached task lists and tasks into model items, from their current field values and pending
 * operation, with UTC times made local.
 */
#include "accounts/tasks/CachedTask.h"

#include "accounts/sync/OptionalTime.h"

namespace Brevant {

ITaskList CachedTaskList::ToTaskList() const
{
    ITaskList list{CurrentFieldValues(), ID, ProviderID, Pending.Operation};
    list.LastUpdated = OptionalTime::ToLocal(list.LastUpdated);
    return list;
}

ITaskItem CachedTaskItem::ToTaskItem() const
{
    ITaskItem task{CurrentFieldValues(), ID, ProviderID, Pending.Operation};
    task.TaskListID = TaskListID;
    task.EndDate = OptionalTime::ToLocal(task.EndDate);
    task.LastUpdated = OptionalTime::ToLocal(task.LastUpdated);
    return task;
}

// Keeps the UTC calendar day, not the instant: midnight UTC on the 3rd becomes local midnight on
// the 3rd, even where local time is still the 2nd.
DateTime CachedTaskItem::ConvertUtcEndDateToLocalTime(DateTime dueDate)
{
    return dueDate.ToUniversalTime().Date().WithKind(DateTimeKind::Local);
}

} // namespace Brevant

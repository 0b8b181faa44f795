/*
 * Converts accounts, task lists and tasks to the JSON kept in the database and back. The
 * `Stored...` types derive from the model types and describe the JSON members; lists and tasks
 * also get two optional parts, the unsent edit and the provider's raw record. Writing starts from
 * the model object with its current values, and `WriteRecord` adds these two parts. Reading takes
 * the ids, markers, edit and raw record, but not the current values, which have to be mapped again
 * from the provider's record.
 */
#include "accounts/tasks/TaskDbData.h"

#include "accounts/StoredCredentials.h"
#include "accounts/sync/OptionalTime.h"
#include "common/serialization/JsonUtility.h"

namespace Brevant::TaskDbData {
namespace {

// Shared by accounts and lists, so the marker's members lie beside the others and not in an object
// of their own. An account's marker is for reading its lists, a list's marker for reading its
// tasks. As with every name in these descriptions, renaming one cuts off the data already stored
// under it.
void DescribeMarker(auto& field)
{
    field("LastTasksItemUpdateTime", &TaskChangeMarker::LastTasksItemUpdateTime);
    field("LastDeltaToken", &TaskChangeMarker::LastDeltaToken).OmitEmpty();
    field("LastDeltaLink", &TaskChangeMarker::LastDeltaLink).OmitEmpty();
}

struct StoredAccount : Account
{
    static void Describe(FieldList<StoredAccount>& field)
    {
        field("AccountID", &Account::AccountID);
        field("ProviderAccountEMail", &Account::ProviderAccountEMail).OmitEmpty();
        field("ProviderAccountID", &Account::ProviderAccountID).OmitEmpty();
        field("AccountDescription", &Account::AccountDescription).OmitEmpty();
        field("AccountSecurityInfo", &Account::AccountSecurityInfo);
        DescribeMarker(field);
    }
};

struct StoredListFields : ITaskListFields
{
    // Takes `auto&` because it is used in two ways: for the nested edit with its own field list,
    // and by `StoredList` to put the current values at the top level.
    static void Describe(auto& field)
    {
        field("Title", &ITaskListFields::Title).OmitEmpty();
        field("IsDefaultList", &ITaskListFields::IsDefaultList);
        field("LastUpdated", &ITaskListFields::LastUpdated);
    }
};

struct StoredItemFields : ITaskItemFields
{
    static void Describe(auto& field)
    {
        field("TaskListID", &ITaskItemFields::TaskListID);
        field("Title", &ITaskItemFields::Title).OmitEmpty();
        field("IsCompleted", &ITaskItemFields::IsCompleted);
        field("EndDate", &ITaskItemFields::EndDate);
        field("Description", &ITaskItemFields::Description).OmitEmpty();
        field("LastUpdated", &ITaskItemFields::LastUpdated);
    }
};

/// In this record and the next the current values are for other readers of the file: we map them again.
struct StoredList : ITaskList, TaskChangeMarker
{
    std::optional<StoredListFields> PendingValues;
    std::optional<RawJson> ProviderRecord;

    static void Describe(FieldList<StoredList>& field)
    {
        field("TaskListID", &StoredList::TaskListID);
        field("ProviderTaskListID", &StoredList::ProviderTaskListID).OmitEmpty();
        field("SyncOperation", &StoredList::SyncOperation);
        StoredListFields::Describe(field);
        // With an unsent edit a field occurs twice. If the service has the title "Work" and the
        // user changed it to "Home", both the top level and this object say "Home", while "Work"
        // survives only inside `ProviderTaskList`.
        field("mAddedOrUpdatedFieldValues", &StoredList::PendingValues);
        field("ProviderTaskList", &StoredList::ProviderRecord);
        DescribeMarker(field);
    }
};

struct StoredItem : ITaskItem
{
    std::optional<StoredItemFields> PendingValues;
    std::optional<RawJson> ProviderRecord;

    static void Describe(FieldList<StoredItem>& field)
    {
        field("TaskItemID", &StoredItem::TaskItemID);
        field("ProviderTaskItemID", &StoredItem::ProviderTaskItemID).OmitEmpty();
        field("SyncOperation", &StoredItem::SyncOperation);
        StoredItemFields::Describe(field);
        field("mAddedOrUpdatedFieldValues", &StoredItem::PendingValues);
        field("ProviderTaskItem", &StoredItem::ProviderRecord);
    }
};

// Adds the parts that the model object lacks. The kind of pending change is not set here: it must
// already be in the `SyncOperation` of `stored`, because `ReadRecord` restores it from there.
QString WriteRecord(auto stored, const auto& cached)
{
    // The plain values are wrapped in the matching `Stored...Fields` type, since that is the one
    // with a `Describe`.
    if (cached.Pending.Values)
        stored.PendingValues = typename decltype(stored.PendingValues)::value_type{*cached.Pending.Values};
    // A record that was never sent has no provider item, and its member then stays empty.
    if (cached.ProviderItem)
        stored.ProviderRecord = RawJson{cached.ProviderItem.ToJson()};
    return JsonUtility::EncodeJson(stored);
}

// `type` has to be the record type that the item was written with, as the raw JSON is parsed by
// it. Without a provider record it is not used.
void ReadRecord(const ProviderItemType* type, const auto& stored, auto& cached)
{
    cached.Pending = {stored.SyncOperation, stored.PendingValues};
    if (stored.ProviderRecord)
        cached.ProviderItem = ProviderItem::FromJson(type, stored.ProviderRecord->Text);
}

} // namespace

QString Write(const Account& account)
{
    return JsonUtility::EncodeJson(StoredAccount{account});
}

QString Write(const CachedTaskList& list)
{
    return WriteRecord(StoredList{list.ToTaskList(), list.ChangeMarker}, list);
}

QString Write(const CachedTaskItem& task)
{
    return WriteRecord(StoredItem{task.ToTaskItem()}, task);
}

Account ReadAccount(const QString& json)
{
    return StoredCredentials::Decode<StoredAccount>(json);
}

CachedTaskList ReadTaskList(const ProviderItemType* type, const QString& json)
{
    const auto stored = JsonUtility::DecodeJson<StoredList>(json);
    // Initialising the second part from `stored` copies only its `TaskChangeMarker` base.
    CachedTaskList list{{stored.TaskListID, stored.ProviderTaskListID}, stored};
    // Replaces the time just copied, so that the marker handed to a provider is in UTC.
    list.ChangeMarker.LastTasksItemUpdateTime = OptionalTime::ToUtc(stored.LastTasksItemUpdateTime);
    ReadRecord(type, stored, list);
    return list;
}

CachedTaskItem ReadTaskItem(const ProviderItemType* type, const QString& json)
{
    const auto stored = JsonUtility::DecodeJson<StoredItem>(json);
    CachedTaskItem task{{stored.TaskItemID, stored.ProviderTaskItemID}, stored.TaskListID};
    ReadRecord(type, stored, task);
    return task;
}

} // namespace Brevant::TaskDbData

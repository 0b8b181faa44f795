#pragma once

#include "accounts/ProviderItem.h"

// The records of the tasks interface.
namespace Brevant::Google {

struct TaskList
{
    QString kind;
    QString id;
    QString etag;
    std::optional<QString> title;
    std::optional<DateTime> updated;
    QString selfLink;
    /// Not the service's: the account marks its default list.
    std::optional<bool> IsDefaultList;

    static void Describe(FieldList<TaskList>& field)
    {
        field("kind", &TaskList::kind).OmitEmpty();
        field("id", &TaskList::id).OmitEmpty();
        field("etag", &TaskList::etag).OmitEmpty();
        field("title", &TaskList::title);
        field("updated", &TaskList::updated);
        field("selfLink", &TaskList::selfLink).OmitEmpty();
        field("IsDefaultList", &TaskList::IsDefaultList);
    }
};

struct TaskItem
{
    static constexpr auto STATUS_NEEDSACTION = "needsAction";
    static constexpr auto STATUS_COMPLETED = "completed";

    QString kind;
    QString id;
    QString etag;
    std::optional<QString> title;
    std::optional<DateTime> updated;
    QString selfLink;
    QString parent;
    QString position;
    std::optional<QString> notes;
    QString status;
    /// Midnight UTC of the day. This and `completed` are sent as null when empty, which clears them.
    std::optional<DateTime> due;
    std::optional<DateTime> completed;
    std::optional<bool> deleted;
    std::optional<bool> hidden;

    bool IsCompleted() const { return status == QLatin1String(STATUS_COMPLETED); }
    /// A task without a title counts as deleted too.
    bool IsDeleted() const { return title.value_or(QString()).trimmed().isEmpty() || deleted == true; }

    static void Describe(FieldList<TaskItem>& field)
    {
        field("kind", &TaskItem::kind).OmitEmpty();
        field("id", &TaskItem::id).OmitEmpty();
        field("etag", &TaskItem::etag).OmitEmpty();
        field("title", &TaskItem::title);
        field("updated", &TaskItem::updated);
        field("selfLink", &TaskItem::selfLink).OmitEmpty();
        field("parent", &TaskItem::parent).OmitEmpty();
        field("position", &TaskItem::position).OmitEmpty();
        field("notes", &TaskItem::notes);
        field("status", &TaskItem::status).OmitEmpty();
        field("due", &TaskItem::due).KeepNull();
        field("completed", &TaskItem::completed).KeepNull();
        field("deleted", &TaskItem::deleted);
        field("hidden", &TaskItem::hidden);
    }
};

/// One page of lists or tasks.
template <class Item>
struct ItemsResponse
{
    QString kind;
    QString etag;
    QString nextPageToken;
    std::optional<std::vector<Item>> items;

    static void Describe(FieldList<ItemsResponse>& field)
    {
        field("kind", &ItemsResponse::kind);
        field("etag", &ItemsResponse::etag);
        field("nextPageToken", &ItemsResponse::nextPageToken);
        field("items", &ItemsResponse::items);
    }
};

using TaskListsResponse = ItemsResponse<TaskList>;
using TaskItemsResponse = ItemsResponse<TaskItem>;

QString LastUpdatedText(const std::optional<DateTime>& updated);

} // namespace Brevant::Google

template <>
struct Brevant::ProviderItemTraits<Brevant::Google::TaskList>
{
    static constexpr auto Name = "TaskList";
    static QString GetID(const Google::TaskList& list) { return list.id; }
    static QString GetLastUpdated(const Google::TaskList& list) { return Google::LastUpdatedText(list.updated); }
};

template <>
struct Brevant::ProviderItemTraits<Brevant::Google::TaskItem>
{
    static constexpr auto Name = "TaskItem";
    static QString GetID(const Google::TaskItem& task) { return task.id; }
    static QString GetLastUpdated(const Google::TaskItem& task) { return Google::LastUpdatedText(task.updated); }
};

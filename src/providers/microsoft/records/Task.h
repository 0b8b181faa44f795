#pragma once

#include "providers/microsoft/records/Item.h"

namespace Brevant::Microsoft {

/// Both members stay as the service wrote them.
struct TaskDateTimeTimeZone
{
    QString DateTime;
    QString TimeZone;

    /// Midnight of that local date in the device's zone.
    static std::optional<TaskDateTimeTimeZone> Create(std::optional<Brevant::DateTime> local);
    /// Any zone but UTC is the device's, which every request asks for. Throws for a text that is no date and time.
    Brevant::DateTime GetLocalTime() const;

    static void Describe(FieldList<TaskDateTimeTimeZone>& field);
};

/// A task folder of Outlook, or a To Do list of Graph.
struct TaskFolder : Item
{
    /// Outlook's.
    QString ChangeKey;
    std::optional<bool> IsDefaultFolder;
    std::optional<QString> Name;
    QString ParentGroupKey;

    /// Graph's.
    std::optional<QString> DisplayName;
    QString WellknownListName;

    static void Describe(FieldList<TaskFolder>& field);
};

/// A task of Outlook or of To Do.
struct TaskItem : Item
{
    /// Sent as null when there is none, which clears it.
    std::optional<TaskDateTimeTimeZone> DueDateTime;
    QString Status;
    std::optional<ItemBody> Body;
    std::optional<DateTime> LastModifiedDateTime;

    /// Outlook's.
    QString ChangeKey;
    std::optional<QString> Subject;

    /// Graph's.
    std::optional<QString> Title;
    Nullable<TaskDateTimeTimeZone> ReminderDateTime;
    std::optional<bool> IsReminderOn;

    static void Describe(FieldList<TaskItem>& field);
};

} // namespace Brevant::Microsoft

template <>
struct Brevant::ProviderItemTraits<Brevant::Microsoft::TaskFolder> : Microsoft::ItemTraits
{
    static constexpr auto Name = "TaskFolder";
};

template <>
struct Brevant::ProviderItemTraits<Brevant::Microsoft::TaskItem> : Microsoft::ItemTraits
{
    static constexpr auto Name = "TaskItem";
    static QString GetLastUpdated(const Microsoft::TaskItem& task)
    {
        return Microsoft::LastUpdatedText(task.LastModifiedDateTime);
    }
};

#pragma once

#include "common/time/DateTime.h"
#include "model/items/SyncOperation.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace Brevant {

struct ITaskListFields
{
    QString Title;
    bool IsDefaultList = false;
    std::optional<DateTime> LastUpdated;

    bool operator==(const ITaskListFields&) const = default;
};

/// A task list as it was when it was read, with the user's unsent edit applied.
struct ITaskList : ITaskListFields
{
    QUuid TaskListID;
    /// Null until the list has been sent.
    QString ProviderTaskListID;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::None;

    bool operator==(const ITaskList&) const = default;
};

struct ITaskItemFields
{
    QUuid TaskListID;
    QString Title;
    bool IsCompleted = false;
    /// The due date.
    std::optional<DateTime> EndDate;
    QString Description;
    std::optional<DateTime> LastUpdated;

    bool operator==(const ITaskItemFields&) const = default;
};

/// A task as it was when it was read, with the user's unsent edit applied.
struct ITaskItem : ITaskItemFields
{
    QUuid TaskItemID;
    /// Null until the task has been sent.
    QString ProviderTaskItemID;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::None;

    bool operator==(const ITaskItem&) const = default;
};

} // namespace Brevant

#pragma once

#include "common/time/DateTime.h"
#include "model/accounts/AccountType.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace Brevant {

/// One line of a list of tasks.
struct TaskData
{
    QUuid AccountID;
    QUuid TaskListID;
    QUuid TaskItemID;
    QString TaskListTitle;
    QString TaskTitle;
    bool IsCompleted = false;
    /// The due date.
    std::optional<DateTime> EndDate;
    std::optional<DateTime> LastUpdated;
};

/// A task list with the number of its open tasks.
struct TaskListCount
{
    QUuid AccountID;
    QUuid TaskListID;
    QString Title;
    bool IsDefaultList = false;
    int Count = 0;
};

/// A task account with its lists, the default list first.
struct TaskListAccount
{
    QUuid AccountID;
    Brevant::AccountType AccountType = {};
    QString AccountUserID;
    std::vector<TaskListCount> TaskListCounts;
};

/// The overview of all task lists.
struct TaskListsData
{
    int InboxCount = 0;
    int OverdueCount = 0;
    int TodayCount = 0;
    int NextDaysCount = 0;
    std::vector<TaskListAccount> Accounts;
};

} // namespace Brevant

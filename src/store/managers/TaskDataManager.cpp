#include "store/managers/TaskDataManager.h"

#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "store/UnitOfWork.h"

namespace Brevant {
namespace {

std::vector<TaskData> DueWithinDays(const char* caller, int days)
{
    const DateTime today = Clock::Today();
    return UnitOfWork(caller).TaskItems.GetOpenTasksInPeriod(today, today.AddDays(days));
}

} // namespace

TaskListsData TaskDataManager::GetTaskLists() const
{
    TaskListsData data{.OverdueCount = int(GetOverdue().size()),
                       .TodayCount = int(GetToday().size()),
                       .NextDaysCount = int(GetNextDays().size())};

    const std::optional<QUuid> inbox = ApplicationSettings::Instance().TaskListIdInbox();
    const UnitOfWork store("GetTaskLists");
    const std::vector<TaskListCount> lists = store.TaskLists.GetTaskListCounts();
    for (const TaskAccountEntity& row : store.TaskAccounts.GetAll()) {
        TaskListAccount account{row.TaskAccountID, row.AccountType, row.ProviderAccountEMail};
        for (const TaskListCount& list : lists) {
            if (list.AccountID != account.AccountID)
                continue;
            account.TaskListCounts.push_back(list);
            if (list.TaskListID == inbox)
                data.InboxCount = list.Count;
        }
        data.Accounts.push_back(std::move(account));
    }
    return data;
}

std::vector<TaskData> TaskDataManager::GetOverdue() const
{
    return UnitOfWork("GetOverdue").TaskItems.GetOpenTasksInPeriod(std::nullopt, Clock::Today());
}

std::vector<TaskData> TaskDataManager::GetToday() const
{
    return DueWithinDays("GetToday", 1);
}

std::vector<TaskData> TaskDataManager::GetNextDays() const
{
    return DueWithinDays("GetNextDays", 7);
}

std::vector<TaskData> TaskDataManager::GetTasks(const QUuid& taskListID) const
{
    return UnitOfWork("GetTasks").TaskItems.GetTasks(taskListID);
}

std::vector<TaskData> TaskDataManager::SearchTasks(const QString& searchText) const
{
    return UnitOfWork("SearchTasks").TaskItems.SearchTasks(searchText);
}

} // namespace Brevant

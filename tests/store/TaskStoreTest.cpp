#include "StoreFixture.h"
#include "common/errors/ExceptionCreator.h"
#include "common/settings/ApplicationSettings.h"
#include "store/managers/TaskDataManager.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

struct TaskStoreTest : StoreFixture
{
    TaskStoreTest()
    {
        store.TaskAccounts.Insert({account, AccountType::GMail, "user", "user@example.org"});
        store.TaskLists.Insert({errands, account, {}, "Errands"});
        store.TaskLists.Insert({inbox, account, "inbox", "Inbox", true});
        store.TaskLists.Insert({NewId(), account, {}, "Deleted", false, {}, SyncOperation::ToBeDeleted});

        Add(inbox, "yesterday", At("2023-08-18"));
        Add(inbox, "today", At("2023-08-19"));
        Add(inbox, "tomorrow", At("2023-08-20"));
        Add(inbox, "in a week", At("2023-08-26"));
        Add(inbox, "some day", {});
        Add(errands, "done today", At("2023-08-19"), true);
        Add(errands, "deleted", {}, false, SyncOperation::ToBeDeleted);
    }

    void Add(const QUuid& list, const QString& title, std::optional<DateTime> due, bool completed = false,
             SyncOperation pending = SyncOperation::None)
    {
        store.TaskItems.Insert({NewId(), account, list, title, title, completed, due, {}, pending});
    }

    static QStringList Titles(const std::vector<TaskData>& tasks) { return Each(tasks, &TaskData::TaskTitle); }

    QUuid account = NewId();
    QUuid inbox = NewId();
    QUuid errands = NewId();
    TaskDataManager manager;
};

TEST_F(TaskStoreTest, OpenTasksAreListedByWhenTheyAreDue)
{
    EXPECT_THAT(Titles(manager.GetOverdue()), ElementsAre("yesterday"));
    EXPECT_THAT(manager.GetToday(), ElementsAre(FieldsAre(account, inbox, testing::_, "Inbox", "today", false,
                                                          At("2023-08-19"), std::nullopt)));
    EXPECT_THAT(Titles(manager.GetNextDays()), UnorderedElementsAre("today", "tomorrow"));
    EXPECT_THAT(Titles(manager.GetTasks(errands)), ElementsAre("done today"));
    EXPECT_THAT(Titles(manager.SearchTasks("TODAY")), UnorderedElementsAre("today", "done today"));
    EXPECT_THAT([&] { store.TaskItems.GetOpenTasksInPeriod({}, {}); },
                testing::ThrowsMessage<NotImplementedException>(testing::StrEq("GetOpenTasksInPeriod")));
}

TEST_F(TaskStoreTest, TheOverviewCountsOpenTasksWithTheDefaultListFirst)
{
    EXPECT_EQ(manager.GetTaskLists().InboxCount, 0);
    ApplicationSettings::Instance().TaskListIdInbox.Set(inbox);

    const auto lists =
        ElementsAre(FieldsAre(account, inbox, "Inbox", true, 5), FieldsAre(account, errands, "Errands", false, 0));
    EXPECT_THAT(manager.GetTaskLists(),
                FieldsAre(5, 1, 1, 2, ElementsAre(FieldsAre(account, AccountType::GMail, "user@example.org", lists))));
}

TEST_F(TaskStoreTest, LookupsAndDeletesStayInsideTheirAccountOrList)
{
    const QUuid stranger = NewId();
    EXPECT_TRUE(store.TaskAccounts.AccountExists(AccountType::GMail, "user"));
    EXPECT_FALSE(store.TaskAccounts.AccountExists(AccountType::Microsoft, "user"));
    EXPECT_EQ(store.TaskLists.GetByProviderID(account, "inbox").value().TaskListID, inbox);
    EXPECT_FALSE(store.TaskLists.GetByID(stranger, inbox));
    EXPECT_FALSE(store.TaskItems.GetByProviderID(stranger, "today"));

    Add(errands, "today", {});
    EXPECT_THROW(store.TaskItems.GetByProviderID(account, "today"), StoreException);

    store.TaskItems.DeleteForAccount(stranger);
    store.TaskItems.DeleteForTaskList(errands);
    EXPECT_EQ(store.TaskItems.GetAll(account).size(), 5u);
}

} // namespace
} // namespace Brevant

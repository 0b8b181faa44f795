/*
 * Tests a task account against a task service held in memory. Changes are made on the account or
 * planted in the service, Sync carries them across, and the request log shows what was asked and
 * in which order. The fixture syncs once before each test, so a test starts with a known inbox
 * list and an empty log. Hooks on the log run code or fail at a named request, which brings edits,
 * errors and cancellation into the middle of a run. The calendar and the stored rows are checked
 * beside the log.
 */
#include "accounts/AccountExceptions.h"
#include "accounts/StoreFixture.h"
#include "common/colors/Category.h"
#include "common/text/Localizer.h"
#include "support/memory/MemoryTaskAccount.h"

namespace Brevant {
namespace {

class TaskAccountTest : public StoreFixture
{
protected:
    TaskAccountTest()
    {
        // Without this sync the account would have no list yet and at(0) below would have nothing
        // to return.
        Sync();
        Inbox = Account->GetTaskLists().at(0).TaskListID;
        // Tests compare the whole log, so the requests of the sync above must not stand in front
        // of their own.
        Requests.Take();
    }

    AccountSyncResult Sync() { return Account->Sync({}, SyncParam(SyncReason::UserRefresh)); }

    // Empties the log, syncs without tolerating an error and returns just the requests that write.
    // Hooks set before the call stay in force, since Take clears the log and not the hooks.
    QStringList Sent()
    {
        Requests.Take();
        EXPECT_THAT(ErrorsOf(Sync()), IsEmpty());
        return Requests.TakeWrites();
    }

    ITaskItemFields Task(const QString& title) const { return {Inbox, title, false, At("2024-03-18")}; }
    // Loads the account anew from the store by its ID while the service lives on, so what a test
    // sees afterwards must have been saved and not merely held in memory.
    void Restart() { Account = std::static_pointer_cast<ITaskAccount>(Factory.Load(Account->AccountID())); }

    // The order of these members matters: Requests refers into the object that Service owns, and
    // Account is connected through Factory, which needs Service.
    std::shared_ptr<MemoryTaskService> Service = std::make_shared<MemoryTaskService>();
    RequestLog& Requests = Service->Requests;
    MemoryTaskAccountFactory Factory{Service};
    std::shared_ptr<ITaskAccount> Account = Factory.Connect();
    QUuid Inbox;
};

TEST_F(TaskAccountTest, ListsGoFirstAndTheirTasksFollowWithTheNewId)
{
    const QUuid list = Account->AddTaskList({.Title = "Shop", .IsDefaultList = true}).TaskListID;
    Account->AddTaskList({.Title = "Work"});
    const QUuid task =
        Account->AddTaskItem({.TaskListID = list, .Title = "Milk", .Description = "Two\nlitres"}).TaskItemID;
    Restart();

    // The three additions are two lists and one task, made before the restart and still pending
    // after it. CountsOf gives added, updated and deleted, in that order.
    EXPECT_THAT(CountsOf(Sync()), ElementsAre(3, 0, 0));

    // The task can only be sent once the service has given its list an ID, so both lists go first.
    // The word again marks what the fixture's sync had received before; Shop and Work are received
    // for the first time.
    EXPECT_THAT(Requests.Take(), ElementsAre("sign in", "add list Shop", "add list Work", "receive lists again",
                                             "add task Milk", "receive Inbox again", "receive Shop", "receive Work"));
    const ITaskItem sent = Account->GetTaskItem(task).value();
    EXPECT_EQ(Service->Tasks.at(sent.ProviderTaskItemID).ListId, Account->GetTaskList(list)->ProviderTaskListID);
    EXPECT_EQ(sent.Description, "Two\nlitres");
    EXPECT_EQ(sent.SyncOperation, SyncOperation::None);
    // The list was added with IsDefaultList set, yet it does not become a default list.
    EXPECT_FALSE(Account->GetTaskList(list)->IsDefaultList);
    EXPECT_THAT(CountsOf(Sync()), ElementsAre(0, 0, 0));
}

TEST_F(TaskAccountTest, OnlyAnOpenTaskWithADueDateIsInTheCalendar)
{
    const QUuid id = Account->AddTaskItem(Task("Taxes")).TaskItemID;
    const ICalendarItem shown = Items().at(0);
    // The due day is 18 March, and as an all-day item it ends at the start of the next day, the
    // 19th.
    EXPECT_EQ(std::tuple(shown.CalendarItemType, shown.CategoryID, shown.IsAllDay, shown.EndDateTime),
              std::tuple(CalendarItemType::Task, Category::TaskCategoryID, true, At("2024-03-19")));

    // These fields carry no due date, so the update clears it and the task leaves the calendar at
    // once, before any sync.
    Account->UpdateTaskItem(id, {Inbox, "Taxes"});
    EXPECT_THAT(Shown(), IsEmpty());
    Account->UpdateTaskItem(id, Task("Taxes"));
    // The service must hold the task before its entry is changed below; without this sync the map
    // would be empty and begin() could not be dereferenced.
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("03-18 00:00 Taxes"));

    Service->Tasks.begin()->second.IsCompleted = true;
    EXPECT_THAT(CountsOf(Sync()), ElementsAre(0, 1, 0));
    EXPECT_THAT(Shown(), IsEmpty());
    // Taking the node out of the map also yields its key, so the ID is noted as deleted in the
    // same statement that removes the task.
    Service->DeletedTasks += Service->Tasks.extract(Service->Tasks.begin()).key();
    EXPECT_THAT(CountsOf(Sync()), ElementsAre(0, 0, 1));
    EXPECT_FALSE(Account->GetTaskItem(id));
}

TEST_F(TaskAccountTest, AnEditDuringARequestIsKept)
{
    const QUuid edited = Account->AddTaskItem(Task("Edited")).TaskItemID;
    const QUuid deleted = Account->AddTaskItem(Task("Deleted")).TaskItemID;
    const QUuid list = Account->AddTaskList({"Shop"}).TaskListID;
    // The hook runs when the service has already taken the old title, so the account must not
    // regard the task as sent when the request returns. The next two hooks do the same for a
    // deletion and for a list that is being received.
    Requests.After("add task Edited", [&] { Account->UpdateTaskItem(edited, Task("Edited again")); });
    Requests.After("add task Deleted", [&] { Account->DeleteTaskItem(deleted); });
    Requests.After("receive Shop", [&] { Account->UpdateTaskList(list, {"Market"}); });
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("03-18 00:00 Edited again"));

    // The task is revived when the service has already deleted it. An update would find nothing
    // there, so the next sync has to add it as a new task.
    Requests.After("delete task", [&] { Account->UpdateTaskItem(deleted, Task("Back")); });
    EXPECT_THAT(Sent(), ElementsAre("update list Market", "update task Edited again", "delete task Deleted"));
    EXPECT_THAT(Sent(), ElementsAre("add task Back"));
    EXPECT_EQ(Service->Tasks.size(), 2u);
}

TEST_F(TaskAccountTest, AListTakesItsTasksAlong)
{
    // Each list and its one task share an ID, so the name in a log entry or in the calendar tells
    // which pair is meant.
    for (const QString id : {"mine", "theirs"}) {
        Service->Lists[id] = {id, id};
        Service->Tasks[id] = {.Id = id, .Title = id, .ListId = id, .Due = At("2024-03-18")};
    }
    Sync();
    const QUuid unsent = Account->AddTaskList({"Unsent"}).TaskListID;
    Account->AddTaskItem({unsent, "Unsent", false, At("2024-03-18")});

    // This list never reached the service, so neither it nor its task may cause a request later
    // on.
    Account->DeleteTaskList(unsent);
    // Index 0 is the inbox, which makes index 1 the list called mine.
    Account->DeleteTaskList(Account->GetTaskLists().at(1).TaskListID);
    EXPECT_THAT(Shown(), ElementsAre("03-18 00:00 theirs"));
    // Here the list vanishes on the service's side, while its task stays in the service's map. The
    // next sync must still drop the task along with the list.
    Service->Lists.erase("theirs");

    EXPECT_THAT(Sent(), ElementsAre("delete list mine"));
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(UnitOfWork("Test").TaskLists.GetAll().size(), 1u);
    EXPECT_THAT(UnitOfWork("Test").TaskItems.GetAll(), IsEmpty());
}

TEST_F(TaskAccountTest, AFailureLeavesItsChangePendingAndStopsNothingElse)
{
    const QUuid list = Account->AddTaskList({"Shop"}).TaskListID;
    Account->AddTaskItem({list, "Milk"});
    Account->AddTaskItem(Task("Taxes"));
    Requests.Fail("add list");

    const AccountSyncResult result = Sync();

    // Milk is not attempted, because its list got no ID from the service. Taxes belongs to the
    // inbox and goes out as usual.
    EXPECT_THAT(Requests.Take(), ElementsAre("sign in", "add list Shop", "receive lists again", "add task Taxes",
                                             "receive Inbox again"));
    ASSERT_EQ(ErrorsOf(result).size(), 2);
    // The details name the pending change itself, here the title of the list that could not be
    // added.
    EXPECT_THAT(result.AllErrors()[0].Details.toStdString(),
                testing::HasSubstr(R"("mAddedOrUpdatedFieldValues":{"Title":"Shop")"));
    EXPECT_EQ(Home.UsageEvents().back().Name, "SyncEnd");
    // The refused list and the task waiting for it are both sent by the next run, again list
    // first.
    EXPECT_THAT(Sent(), ElementsAre("add list Shop", "add task Milk"));
}

TEST_F(TaskAccountTest, OneListCanBeAskedFor)
{
    Service->Lists["shop"] = {"shop", "Shop"};
    Sync();
    Requests.Take();
    SyncParam param(SyncReason::UserTaskAddUpdateDelete);
    param.TaskListIdToSync = Inbox;

    Account->Sync({}, param);

    // Neither the set of lists nor the Shop list is requested, although both are known to the
    // account.
    EXPECT_THAT(Requests.Take(), ElementsAre("sign in", "receive Inbox again"));
}

TEST_F(TaskAccountTest, TheCodeTellsHowTheRunEnded)
{
    using enum AccountSyncResultCode;
    std::stop_source cancel;
    const auto refuse = [] { throw AccountAuthorizationException({}, "Not authorized"); };
    // The stop is requested before the exception is thrown. That separates this case from the bare
    // OperationCanceledException below, which counts as an error because nobody asked to stop, and
    // after which the inbox is still received.
    const auto cancelling = [&] {
        cancel.request_stop();
        throw OperationCanceledException();
    };
    const struct
    {
        const char* Request;
        RequestLog::Action Action;
        AccountSyncResultCode Code;
        QStringList Requests;
    } cases[] = {
        {"sign in", refuse, AuthorizationError, {"sign in"}},
        {"sign in", [] { throw Exception("Down"); }, Errors, {"sign in"}},
        {"receive lists",
         [] { throw OperationCanceledException(); },
         Errors,
         {"sign in", "receive lists again", "receive Inbox again"}},
        {"receive lists", [] {}, Succes, {"sign in", "receive lists again", "receive Inbox again"}},
        {"receive lists", cancelling, Cancelled, {"sign in", "receive lists again"}},
    };
    for (const auto& test : cases) {
        // A stop request cannot be withdrawn, so each case gets a source with a fresh state.
        cancel = {};
        Requests.Before(test.Request, test.Action);
        const AccountSyncResult result = Account->Sync(cancel.get_token(), SyncParam(SyncReason::UserRefresh));
        EXPECT_EQ(result.AccountSyncResultCode, test.Code);
        EXPECT_EQ(result.AllErrors().size(), test.Code == Succes || test.Code == Cancelled ? 0u : 1u);
        EXPECT_EQ(Requests.Take(), test.Requests);
        // Unlike a calendar account, a task account also keeps the result of a cancelled run.
        EXPECT_EQ(Account->LastSyncResult()->AccountSyncResultCode, test.Code);
    }
}

TEST_F(TaskAccountTest, WhatIsNotAllowedIsRefused)
{
    EXPECT_THAT([&] { Account->UpdateTaskList(Inbox, {"Mine"}); }, ThrowsWith("default list cannot be changed"));
    EXPECT_THAT([&] { Account->DeleteTaskList(Inbox); }, ThrowsWith("default list cannot be deleted"));
    EXPECT_THAT([&] { Account->AddTaskItem({QUuid::createUuid(), "Lost"}); }, ThrowsWith("Task list unknown"));
    EXPECT_THAT([&] { Account->DeleteTaskItem(QUuid::createUuid()); }, ThrowsWith("Task unknown"));
    EXPECT_THAT([&] { Factory.Connect(); }, ThrowsWith(Localizer::GetString("AccountExists")));
    EXPECT_THROW(Account->UpdateSecurityInfo({}, {.UserName = "bert"}), AccountSecurityInfoException);
}

TEST_F(TaskAccountTest, NewCredentialsKeepTheChangeMarkerAndRemovalLeavesNothing)
{
    Account->AddTaskItem(Task("Taxes"));
    Account->UpdateSecurityInfo({}, {.UserName = "anna", .Password = "new secret"});
    Restart();
    Sync();
    EXPECT_EQ(Account->AccountSecurityInfo().Password, "new secret");
    // Being asked again, and not for the first time, shows that the marker survived both the new
    // credentials and the restart.
    EXPECT_THAT(Requests.Take(), testing::Contains("receive lists again"));
    UnitOfWork store("Test");
    // The password was read back after a restart, so it is stored, but it must not appear as plain
    // text in the row.
    EXPECT_FALSE(store.TaskAccounts.Get(Account->AccountID()).Data.contains("new secret"));

    Account->Remove();

    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(store.TaskAccounts.GetAll().size() + store.TaskLists.GetAll().size() + store.TaskItems.GetAll().size(),
              0u);
}

TEST(CachedTaskItemTest, ADueDateInUtcIsTheSameDayInEveryZone)
{
    // Midnight UTC on 3 May is 17:00 on 2 May in Los Angeles and 09:00 on 3 May in Tokyo. Both
    // must become midnight of 3 May in local time, so merely cutting off the time would give the
    // wrong day in the first zone.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        const ScopedClock clock(zone);
        EXPECT_EQ(CachedTaskItem::ConvertUtcEndDateToLocalTime(At("2024-05-03 00:00Z").ToLocalTime()),
                  At("2024-05-03"));
    }
}

} // namespace
} // namespace Brevant

#include "MicrosoftFixture.h"
#include "model/TaskModel.h"
#include "store/managers/TaskDataManager.h"

namespace Brevant {
namespace {

/// A task model beside the calendar's, on the same database.
class TaskTest : public MicrosoftFixture
{
protected:
    TaskTest()
    {
        Mailbox.Put("lists", Json("{'id':'in+box=', 'displayName':'Tasks', 'wellknownListName':'defaultList'}"));
        Tasks.Init(std::make_shared<TaskDataManager>());
        Tasks.AddNewAccount(std::static_pointer_cast<ITaskAccount>(Factory.Create({}, Service.Credentials(), {})));
        AccountID = Tasks.Accounts().at(0)->AccountID();
    }

    /// Synchronises after a restart, and gives the requests whose method and target hold the text.
    std::vector<HttpRequest> SyncTasks(const QString& part = {})
    {
        Service.TakeRequests();
        Tasks.Load({Factory.Load(AccountID)});
        EXPECT_THAT(ErrorsOf(Tasks.Sync({}, SyncParam(SyncReason::UserRefresh)).value()), IsEmpty());
        return Service.TakeRequests(part);
    }

    ITaskItem Task(const QString& title) const
    {
        return Tasks.GetTaskItem(AccountID, Tasks.SearchTasks(title).at(0).TaskItemID).value();
    }

    /// Saves the task and gives what was sent for it.
    QJsonObject Update(const ITaskItem& task)
    {
        Tasks.UpdateTaskItem(AccountID, task.TaskItemID, task);
        return Service.BodyOf(SyncTasks("PATCH").at(0));
    }

    std::vector<ITaskList> Lists() const { return Tasks.GetAccount(AccountID)->GetTaskLists(); }

    QUuid ListID(const QString& title) const
    {
        const auto lists = Lists();
        return std::ranges::find(lists, title, &ITaskList::Title)->TaskListID;
    }

    MicrosoftTaskAccountFactory Factory{GetParam()};
    TaskModel Tasks;
    QUuid AccountID;
};
IN_BOTH_DIALECTS(TaskTest);

TEST_P(TaskTest, AnOpenTaskIsInTheCalendarUntilItIsCompletedOrRemoved)
{
    for (const QString id : {"Taxes", "Rent", "Fees"}) {
        Mailbox.Put("in+box=", Json(QString("{'id':'%1', 'title':'%1', 'status':'notStarted', 'dueDateTime':"
                                            "{'dateTime':'2023-08-19T22:00:00.0000000','timeZone':'UTC'}}")
                                        .arg(id)));
    }
    Service.MaxPageSize = 1;
    const QString tasksOfInbox = IsGraph() ? "/in+box=/tasks/delta" : "/'in+box='/Tasks";
    const auto reads = SyncTasks(tasksOfInbox);
    EXPECT_EQ(reads.size(), IsGraph() ? 3 : 4);
    for (const HttpRequest& read : reads)
        EXPECT_TRUE(read.Header("Prefer").endsWith(R"(maxpagesize=250, outlook.timezone="W. Europe Standard Time")"));
    EXPECT_TRUE(Lists().at(0).IsDefaultList);
    EXPECT_THAT(Shown(), ElementsAre("20 00:00 Fees", "20 00:00 Rent", "20 00:00 Taxes"));

    Mailbox.Update("Taxes", {{"status", "completed"}});
    Mailbox.Remove("Rent");
    EXPECT_EQ(SyncTasks("$deltatoken").size(), 2) << "the lists and the tasks both go on from their cursors";
    EXPECT_THAT(Shown(), ElementsAre("20 00:00 Fees"));

    Mailbox.Remove("in+box=");
    SyncTasks();
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_P(TaskTest, ANewListAndItsTaskGoOut)
{
    const QUuid list = Tasks.AddTaskList(AccountID, {.Title = "Shop"}).TaskListID;
    Tasks.AddTaskItem(AccountID, {.TaskListID = list, .Title = "Milk"});

    const auto posts = SyncTasks("POST");
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(posts[0].Text(), IsGraph() ? R"({"displayName":"Shop"})" : R"({"Name":"Shop"})");
    EXPECT_EQ(posts[1].Text(), IsGraph() ? R"({"title":"Milk","reminderDateTime":null,"dueDateTime":null,)"
                                           R"("status":"notStarted","isReminderOn":false})"
                                         : R"({"Subject":"Milk","DueDateTime":null,"Status":"NotStarted"})");
    EXPECT_EQ(posts[1].Header("Prefer"), R"(outlook.timezone="W. Europe Standard Time")");
    EXPECT_EQ(Mailbox.ChangesSince(Tasks.GetTaskList(AccountID, list)->ProviderTaskListID, 0).size(), 1);
    EXPECT_EQ(Tasks.GetTasks(list).size(), 1);
}

TEST_P(TaskTest, AnEditKeepsProgressFormattingAndReminder)
{
    QJsonObject taxes = Json("{'id':'t', 'title':'Taxes', 'status':'inProgress', 'isReminderOn':true,"
                             " 'reminderDateTime':{'dateTime':'2024-05-01T08:00:00.0000000','timeZone':'UTC'},"
                             " 'body':{'contentType':'html','content':'<b>Soon</b>'}}");
    Mailbox.Put("in+box=", taxes);
    SyncTasks();
    ITaskItem task = Task("Taxes");
    EXPECT_EQ(task.Description.trimmed(), "Soon");

    task.Title = "Tax return";
    task.EndDate = At("2024-05-03 15:45");
    Update(task);
    taxes["title"] = "Tax return";
    taxes["dueDateTime"] = Json("{'dateTime':'2024-05-03T00:00:00','timeZone':'W. Europe Standard Time'}");
    EXPECT_EQ(Mailbox.Get("t"), taxes);

    task.IsCompleted = true;
    task.EndDate.reset();
    task.Description.clear();
    const QJsonObject completed = Update(task);
    EXPECT_EQ(completed["status"], "completed");
    EXPECT_TRUE(completed["dueDateTime"].isNull());
    EXPECT_EQ(completed["body"], Json("{'contentType':'text','content':''}"));

    task.IsCompleted = false;
    EXPECT_EQ(Update(task)["status"], "notStarted");
}

TEST_P(TaskTest, AListIsRenamedBeforeItIsDeleted)
{
    Mailbox.Put("lists", Json("{'id':'a/b=', 'displayName':'Shop'}"));
    SyncTasks();
    Tasks.DeleteTaskList(AccountID, ListID("Shop"));

    const QString path = IsGraph() ? " /me/todo/lists/a%2Fb=" : " /me/taskfolders('a%2Fb=')";
    const auto requests = SyncTasks(path);
    ASSERT_THAT(TargetsOf(requests), ElementsAre("PATCH" + path, "DELETE" + path));
    EXPECT_THAT(Service.BodyOf(requests[0]).value("displayName").toString().toStdString(),
                testing::MatchesRegex("Shop-[-0-9a-f]{36}"));
}

TEST_P(TaskTest, WhatIsAlreadyGoneCountsAsDeleted)
{
    Mailbox.Put("lists", Json("{'id':'shop', 'displayName':'Shop'}"));
    Mailbox.Put("in+box=", Json("{'id':'t', 'title':'Taxes'}"));
    SyncTasks();
    Tasks.DeleteTaskList(AccountID, ListID("Shop"));
    Tasks.DeleteTaskItem(AccountID, Task("Taxes").TaskItemID);
    Mailbox.Remove("shop");
    Mailbox.Remove("t");

    EXPECT_THAT(TargetsOf(SyncTasks("DELETE")),
                ElementsAre(IsGraph() ? "DELETE /me/todo/lists/in+box=/tasks/t" : "DELETE /me/tasks('t')"));
    EXPECT_EQ(Lists().size(), 1);
}

TEST_P(TaskTest, AListRemovedWhileTheCursorWasForgottenGoes)
{
    Mailbox.Put("lists", Json("{'id':'shop', 'displayName':'Shop'}"));
    SyncTasks();
    ASSERT_EQ(Lists().size(), 2);
    Mailbox.Remove("shop");
    Service.ForgetCursors();

    SyncTasks();
    EXPECT_EQ(Lists().size(), 1);
}

TEST_P(TaskTest, ATaskRemovedWhileTheCursorWasForgottenGoes)
{
    for (const QString id : {"Taxes", "Rent"}) {
        Mailbox.Put("in+box=", Json(QString("{'id':'%1', 'title':'%1', 'dueDateTime':"
                                            "{'dateTime':'2023-08-19T22:00:00.0000000','timeZone':'UTC'}}")
                                        .arg(id)));
    }
    SyncTasks();
    const QUuid unsent = Tasks.AddTaskItem(AccountID, {.TaskListID = ListID("Tasks"), .Title = "Unsent"}).TaskItemID;
    Service.Intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Method == "POST")
            return HttpResponse::Json(R"({"error":{"code":"ErrorServerBusy","message":"Busy"}})", 503);
        return std::nullopt;
    };
    Mailbox.Remove("Rent");
    Service.ForgetCursors();

    Tasks.Sync({}, SyncParam(SyncReason::UserRefresh));
    EXPECT_THAT(Shown(), ElementsAre("20 00:00 Taxes"));
    EXPECT_TRUE(Tasks.GetTaskItem(AccountID, unsent)) << "what was never sent is not the service's to remove";
}

TEST_P(TaskTest, ALinkToAnotherServerIsNotFollowed)
{
    if (!IsGraph())
        GTEST_SKIP() << "Outlook takes only a token from a link, and asks its own server";
    const LoopbackServer elsewhere([](const HttpRequest&) { return HttpResponse::Json(R"({"value":[]})"); });
    Service.Intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.Path().endsWith("/me/todo/lists/delta"))
            return std::nullopt;
        return HttpResponse::Json(R"({"value":[],"@odata.nextLink":")" + elsewhere.Url("/v1.0/me/todo/lists/delta") +
                                  R"("})");
    };

    const auto errors = ErrorsOf(Tasks.Sync({}, SyncParam(SyncReason::UserRefresh)).value());

    EXPECT_THAT(errors.join('\n').toStdString(), testing::HasSubstr("link to another server"));
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

TEST_P(TaskTest, OnlyOutlookTakesALoneListForTheDefault)
{
    Mailbox.Put("lists", Json("{'id':'in+box=', 'displayName':'Tasks'}"));
    SyncTasks();
    EXPECT_EQ(Lists().at(0).IsDefaultList, !IsGraph());
}

} // namespace
} // namespace Brevant

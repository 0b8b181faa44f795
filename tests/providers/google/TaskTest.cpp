#include "GoogleFixture.h"
#include "common/time/DateTimeExtensions.h"
#include "model/TaskModel.h"
#include "providers/google/tasks/GoogleTaskAccount.h"
#include "store/managers/TaskDataManager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Brevant {
namespace {

/// A task model beside the calendar's, on the same database.
class TaskTest : public GoogleFixture
{
protected:
    TaskTest()
    {
        Service.PutList(Json("{'id':'in/box', 'title':'My Tasks'}"));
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
        const auto patches = SyncTasks("PATCH");
        EXPECT_EQ(patches.size(), 1);
        return patches.empty() ? QJsonObject() : Service.BodyOf(patches[0]);
    }

    std::vector<ITaskList> Lists() const { return Tasks.GetAccount(AccountID)->GetTaskLists(); }

    GoogleTaskAccountFactory Factory;
    TaskModel Tasks;
    QUuid AccountID;
};

TEST_F(TaskTest, ListsAndTheirOpenTasksComeInAndThenTheirChanges)
{
    Service.PutList(Json("{'id':'work', 'title':'Work'}"));
    Service.PutTask("in/box", Json("{'id':'t1', 'title':'Taxes', 'status':'needsAction',"
                                   " 'due':'2023-08-20T00:00:00.000Z'}"));
    Service.PutTask("in/box", Json("{'id':'t2', 'title':'  ', 'due':'2023-08-21T00:00:00.000Z'}"));
    Service.PutTask("in/box", Json("{'id':'t3', 'title':'Old', 'deleted':true, 'due':'2023-08-22T00:00:00.000Z'}"));
    Service.PutTask("work", Json("{'id':'t4', 'title':'Report', 'status':'completed', 'due':'2023-08-23T00:00:00Z'}"));

    const auto reads = SyncTasks("/tasks?");
    EXPECT_EQ(Tasks.Accounts().at(0)->AccountDescription(), "Google Tasks");
    std::map<QString, bool> lists;
    for (const ITaskList& list : Lists())
        lists[list.Title] = list.IsDefaultList;
    EXPECT_EQ(lists, (std::map<QString, bool>{{"My Tasks", true}, {"Work", false}}));
    ASSERT_EQ(reads.size(), 2);
    EXPECT_EQ(reads[0].Path(), "/tasks/v1/lists/in/box/tasks");
    EXPECT_TRUE(reads[0].Target.startsWith("/tasks/v1/lists/in%2Fbox/tasks?maxResults=250&orderBy=updated"
                                           "&showHidden=true&showDeleted=true"));
    EXPECT_FALSE(reads[0].Query("updatedMin"));
    EXPECT_THAT(Shown(), ElementsAre("20 00:00 Taxes"));

    QJsonObject taxes = Service.Task("in/box", "t1");
    taxes["status"] = "completed";
    Service.PutTask("in/box", taxes);
    const auto changes = SyncTasks("/lists/in%2Fbox/tasks?");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].Query("updatedMin"),
              ToUtcString(FromRfc3339StringAsUtc(Service.Task("in/box", "t3")["updated"].toString())));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(TaskTest, CompletionIsSentOnlyWhenItChanges)
{
    Service.PutTask("in/box", Json("{'id':'t', 'title':'Taxes', 'status':'needsAction'}"));
    SyncTasks();
    ITaskItem task = Task("Taxes");

    task.IsCompleted = true;
    const QJsonObject completed = Update(task);
    EXPECT_EQ(completed["status"], "completed");
    EXPECT_EQ(FromRfc3339StringAsUtc(completed["completed"].toString()), At("2023-08-15 10:00").ToUniversalTime());

    task = Task("Taxes");
    task.Title = "Tax return";
    task.EndDate = At("2023-12-31 15:45");
    const QJsonObject renamed = Update(task);
    EXPECT_EQ(renamed, Json("{'title':'Tax return', 'notes':'', 'due':'2023-12-31T01:00:00+01:00',"
                            " 'completed':'" +
                            completed["completed"].toString() + "'}"));
    EXPECT_EQ(Service.Task("in/box", "t")["status"], "completed");

    task = Task("Tax return");
    task.IsCompleted = false;
    task.EndDate.reset();
    EXPECT_EQ(Update(task), Json("{'title':'Tax return', 'notes':'', 'status':'needsAction', 'due':null,"
                                 " 'completed':null}"));
}

TEST_F(TaskTest, ANewTaskGoesOutInItsNewList)
{
    const QUuid list = Tasks.AddTaskList(AccountID, {.Title = "Shop"}).TaskListID;
    Tasks.AddTaskItem(AccountID, {.TaskListID = list, .Title = "Milk"});
    const auto posts = SyncTasks("POST");
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(posts[0].Text(), R"({"title":"Shop"})");
    const QString listID = Tasks.GetTaskList(AccountID, list)->ProviderTaskListID;
    EXPECT_EQ(posts[1].Path(), "/tasks/v1/lists/" + listID + "/tasks");
    EXPECT_EQ(posts[1].Text(), R"({"title":"Milk","notes":"","status":"needsAction","due":null,"completed":null})");
}

TEST_F(TaskTest, WhatIsAlreadyGoneCountsAsDeletedAndWhatIsNoLongerListedGoes)
{
    Service.PutList(Json("{'id':'shop', 'title':'Shop'}"));
    Service.PutList(Json("{'id':'old', 'title':'Old'}"));
    Service.PutTask("in/box", Json("{'id':'t', 'title':'Taxes'}"));
    SyncTasks();
    const auto listNamed = [&](const QString& title) {
        const auto lists = Lists();
        return std::ranges::find(lists, title, &ITaskList::Title)->TaskListID;
    };
    Tasks.DeleteTaskList(AccountID, listNamed("Shop"));
    Tasks.DeleteTaskItem(AccountID, Task("Taxes").TaskItemID);
    Service.Answer("DELETE", HttpResponse::Json(R"({"error":{"code":404,"message":"Not Found"}})", 404));

    const auto deletes = SyncTasks("DELETE");
    ASSERT_EQ(deletes.size(), 2);
    EXPECT_EQ(deletes[1].Target, "/tasks/v1/lists/in%2Fbox/tasks/t");
    Service.Intercept = {};
    EXPECT_THAT(SyncTasks("DELETE"), IsEmpty());
    EXPECT_EQ(Lists().size(), 3);

    Service.PutTask("old", Json("{'id':'o', 'title':'Fees', 'due':'2023-08-20T00:00:00Z'}"));
    SyncTasks();
    EXPECT_THAT(Shown(), ElementsAre("20 00:00 Fees"));
    Service.RemoveList("old");
    SyncTasks();
    EXPECT_EQ(Lists().size(), 2);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(TaskTest, EndlessPagesFailTheRead)
{
    SyncTasks();
    Service.Intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Method != "GET" || !request.Path().endsWith("/users/@me/lists"))
            return std::nullopt;
        return HttpResponse::Json(R"({"items":[{"id":"in/box","title":"My Tasks"}],"nextPageToken":"more"})");
    };
    Tasks.Load({Factory.Load(AccountID)});
    const auto errors = ErrorsOf(Tasks.Sync({}, SyncParam(SyncReason::UserRefresh)).value());
    EXPECT_THAT(errors.join('\n').toStdString(),
                testing::HasSubstr("Google tasks max loop count reached=41, totalChangeCount=40"));
    EXPECT_EQ(Lists().size(), 1);
}

TEST_F(TaskTest, AnExpiredTokenIsRefreshedOnceAndStoredWithTheAccount)
{
    SyncTasks();
    Service.AccessToken = "access-2";
    const auto refreshes = SyncTasks("/token");
    EXPECT_THAT(SyncTasks("/token"), IsEmpty()) << "the refreshed token is used after a restart";
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes[0].Form("client_id"), "tasks-client");
    EXPECT_EQ(Factory.Load(AccountID)->AccountSecurityInfo().OAuth2AccessToken->access_token, "access-2");
}

TEST_F(TaskTest, ReadsTheServicesErrors)
{
    SyncTasks();
    Tasks.AddTaskItem(AccountID, {.TaskListID = Lists().at(0).TaskListID, .Title = "Milk"});
    const std::pair<const char*, const char*> cases[] = {
        {R"({"error":{"code":400,"message":"Invalid Value"}})", "Invalid Value (400)"},
        {"<html>Forbidden</html>", "Forbidden"},
        {R"({"other":1})", "Forbidden"},
    };
    for (const auto& [body, message] : cases) {
        Service.Answer("POST", HttpResponse::Text(body, 403));
        const auto errors = ErrorsOf(Tasks.Sync({}, SyncParam(SyncReason::UserRefresh)).value());
        EXPECT_THAT(errors.join('\n').toStdString(), testing::HasSubstr(message)) << body;
    }
}

TEST(GoogleTaskItemTest, ADueDateGoesOutAsMidnightUtcOfItsDayInEveryZone)
{
    for (const char* zone : {"America/Los_Angeles", "Europe/Berlin", "Asia/Kolkata", "Pacific/Kiritimati"}) {
        const ScopedClock clock(zone);
        CachedTaskItem task;
        task.Pending.Add({.Title = "Taxes", .EndDate = At("2023-12-31")});
        const QJsonObject sent =
            QJsonDocument::fromJson(
                JsonUtility::EncodeJson(Google::GoogleTaskAccount::CreateNewProviderItem(task, At("2023-12-30 09:00Z")))
                    .toUtf8())
                .object();
        EXPECT_EQ(FromRfc3339StringAsUtc(sent["due"].toString()), At("2023-12-31 00:00Z")) << zone;
    }
}

} // namespace
} // namespace Brevant

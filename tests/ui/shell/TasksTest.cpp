/*
 * Synchronises a task from a Microsoft service through a TaskModel of the test's own, and checks
 * that the month view shows it until it is completed at the service.
 */
#include "model/TaskModel.h"
#include "providers/microsoft/MicrosoftAccountFactory.h"
#include "store/managers/TaskDataManager.h"
#include "support/application/ApplicationTest.h"
#include "support/microsoft/MicrosoftService.h"

namespace Brevant {
namespace {

using TasksTest = ApplicationTest;

TEST_F(TasksTest, ATaskOfAnotherProgramIsInTheMonthViewUntilItIsCompleted)
{
    MicrosoftService toDo(AccountType::MicrosoftGraph, home);
    // The list's id, 'inbox', is also the name under which its tasks are put next.
    toDo.Mailbox.Put("lists", Json("{'id':'inbox', 'displayName':'Tasks'}"));
    toDo.Mailbox.Put("inbox", Json("{'id':'t', 'title':'Taxes', 'status':'notStarted',"
                                   " 'dueDateTime':{'dateTime':'2024-03-20T00:00:00','timeZone':'UTC'}}"));
    LaunchWithAccount();
    ASSERT_EQ(Page().Views().Current(), ViewSwitcher::Month);
    // Matches part of a text too, so the title is found wherever it stands among other words.
    const auto isShown = [&] { return !window.Texts().filter("Taxes").isEmpty(); };

    TaskModel tasks;
    tasks.Init(std::make_shared<TaskDataManager>());
    const auto account = MicrosoftTaskAccountFactory(AccountType::MicrosoftGraph).Create({}, toDo.Credentials(), {});
    tasks.AddNewAccount(std::static_pointer_cast<ITaskAccount>(account));
    tasks.Sync({}, SyncParam(SyncReason::UserRefresh));
    ASSERT_TRUE(WaitUntil(isShown));

    // Changed at the service alone, so only the next synchronisation can take it out of the view.
    toDo.Mailbox.Update("t", {{"status", "completed"}});
    tasks.Sync({}, SyncParam(SyncReason::UserRefresh));
    EXPECT_TRUE(WaitUntil([&] { return !isShown(); }));
}

} // namespace
} // namespace Brevant

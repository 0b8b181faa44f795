#include "model/TaskModel.h"

#include "ScriptedAccount.h"
#include "platform/Connectivity.h"
#include "platform/Folders.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <QFile>

namespace Brevant {
namespace {

/// Takes new tasks and refuses to give up its one list.
struct TaskAccount : ScriptedAccount<ITaskAccount>
{
    std::vector<ITaskList> GetTaskLists() const override { return {}; }
    std::optional<ITaskList> GetTaskList(const QUuid&) const override { return ITaskList(); }
    std::optional<ITaskItem> GetTaskItem(const QUuid&) const override { return {}; }
    ITaskList AddTaskList(const ITaskListFields& fields) override { return {fields}; }
    void UpdateTaskList(const QUuid&, const ITaskListFields&) override {}
    void DeleteTaskList(const QUuid&) override { throw InvalidOperationException("default list"); }
    ITaskItem AddTaskItem(const ITaskItemFields& fields) override { return {fields}; }
    void UpdateTaskItem(const QUuid&, const ITaskItemFields&) override {}
    void DeleteTaskItem(const QUuid&) override {}
};

struct TaskModelTest : testing::Test
{
    TaskModelTest() { model.AddNewAccount(account); }

    static bool SignalWasSent() { return QFile::exists(Folders::Shared("Signals") + "/TasksUpdated.sig"); }

    TemporaryHome home;
    std::shared_ptr<TaskAccount> account = std::make_shared<TaskAccount>();
    TaskModel model;
    int updates = 0;
    EventSubscription counting = model.ModelUpdated.Subscribe([this] { ++updates; });
};

TEST_F(TaskModelTest, OnlyAnEditThatSucceedsIsAnnounced)
{
    const QUuid unknown = QUuid::createUuid();
    EXPECT_THAT([&] { model.AddTaskItem(unknown, {}); },
                testing::ThrowsMessage<ArgumentException>(testing::StrEq("Account unknown")));
    EXPECT_THROW(model.DeleteTaskList(account->Id, {}), InvalidOperationException);
    EXPECT_FALSE(model.GetTaskList(unknown, {}));
    EXPECT_EQ(updates, 0);

    EXPECT_EQ(model.AddTaskItem(account->Id, {.Title = "Milk"}).Title, "Milk");
    EXPECT_EQ(updates, 1);
}

TEST_F(TaskModelTest, EveryRunThatBeganSignalsTheOtherProcesses)
{
    std::stop_source cancelled;
    cancelled.request_stop();
    EXPECT_FALSE(model.Sync(cancelled.get_token(), SyncParam(SyncReason::Startup)));
    EXPECT_FALSE(SignalWasSent());

    Connectivity::Override(ConnectivityLevel::NoNetwork);
    EXPECT_EQ(model.Sync({}, SyncParam(SyncReason::Startup))->AllSyncResultCode, AllSyncResultCode::NoNetwork);
    EXPECT_TRUE(SignalWasSent());
    EXPECT_EQ(updates, 1);
}

TEST_F(TaskModelTest, DoesNotWaitForTheCalendarsSynchronisation)
{
    const auto calendars = MutexLock::CreateLock(MutexLockType::Synchronisation);
    SyncParam impatient(SyncReason::UserRefresh);
    impatient.MaxLockWaitMs = 0;

    model.Sync({}, impatient);

    EXPECT_EQ(account->Syncs, 1);
}

} // namespace
} // namespace Brevant

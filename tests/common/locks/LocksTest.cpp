#include "common/async/Worker.h"
#include "common/locks/AppSignal.h"
#include "common/locks/AsyncLock.h"
#include "common/locks/MutexLock.h"
#include "common/locks/ReEntryLocker.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace Brevant {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct LocksTest : testing::Test
{
    TemporaryHome home;
};

std::stop_token Stopped()
{
    std::stop_source source;
    source.request_stop();
    return source.get_token();
}

bool IsFree(MutexLockType type)
{
    try {
        const auto lock = MutexLock::CreateLock(type, 0);
        return true;
    } catch (const MutexLockedException&) {
        return false;
    }
}

TEST_F(LocksTest, AnotherProcessHoldsTheMutexUntilItDies)
{
    constexpr auto type = MutexLockType::Synchronisation;
    const pid_t holder = ::fork();
    if (holder == 0) {
        const auto lock = MutexLock::CreateLock(type);
        std::raise(SIGSTOP);
        ::_exit(0);
    }
    ::waitpid(holder, nullptr, WUNTRACED);
    EXPECT_THAT([] { return MutexLock::CreateLock(type, 50); },
                testing::ThrowsMessage<MutexLockedException>(testing::StrEq("Mutex Synchronisation is locked.")));
    EXPECT_THROW(std::ignore = MutexLock::CreateLock(type, std::nullopt, Stopped()), OperationCanceledException);
    EXPECT_TRUE(IsFree(MutexLockType::Scheduling));

    auto waiter = std::async([] { return MutexLock::CreateLock(type); });
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    {
        const MutexLock lock = waiter.get();
        EXPECT_FALSE(IsFree(type));
    }
    EXPECT_TRUE(IsFree(type));
    ASSERT_THAT(home.ErrorReports(), SizeIs(1));
    EXPECT_EQ(home.ErrorReports()[0].Property("Caller"), "CreateLock");
}

TEST_F(LocksTest, AnAsyncLockHasOneHolderAndAWaiterMayGiveUp)
{
    AsyncLock lock;
    auto held = lock.Lock();
    EXPECT_THROW(std::ignore = lock.Lock(Stopped()), OperationCanceledException);

    int count = 0;
    std::vector<std::jthread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                const auto turn = lock.Lock();
                const int before = count;
                std::this_thread::yield();
                count = before + 1;
            }
        });
    }
    EXPECT_EQ(count, 0);
    held.reset();
    workers.clear();
    EXPECT_EQ(count, 800);
}

TEST_F(LocksTest, ARunningActionSkipsItsRepeatAndReportsItsError)
{
    QStringList ran;
    const auto action = [&] {
        ReEntryLocker::Execute([&] { ran << "repeat"; }, "Save");
        ReEntryLocker::Execute([&] { ran << "other"; }, "Print");
        throw Exception("failed");
    };
    ReEntryLocker::ExecuteWithExceptionHandling(action, "Save");
    ReEntryLocker::Execute([&] { ran << "later"; }, "Save");
    EXPECT_THAT(ran, testing::ElementsAre("other", "later"));
    EXPECT_EQ(home.ErrorReports().at(0).Property("Caller"), "ExecuteWithExceptionHandling+TestBody");
}

TEST_F(LocksTest, AnAwaitedActionKeepsItsGuardAndCapturesToItsEnd)
{
    int started = 0;
    const auto click = [&](const QObject* owner) {
        ReEntryLocker::ExecuteWithExceptionHandlingAsync(
            [&started, owner, message = QString("late")]() -> QCoro::Task<> {
                ++started;
                auto work = OnWorker(owner, [] {});
                co_await work;
                throw Exception(message);
            },
            "Sync", true, "OnSync");
    };
    const auto idle = [] { return ReEntryLocker::GetLock("Sync") != nullptr; };

    click(std::make_unique<QObject>().get());
    click(nullptr);
    ASSERT_TRUE(WaitUntil(idle));
    EXPECT_EQ(started, 1);
    EXPECT_THAT(home.ErrorReports(), IsEmpty()) << "a closed screen is no error";

    click(nullptr);
    ASSERT_TRUE(WaitUntil(idle));
    EXPECT_EQ(home.ErrorReports().at(0).Name, "late");
    EXPECT_EQ(home.ErrorReports().at(0).Property("Caller"), "ExecuteWithExceptionHandlingAsync+OnSync");
}

TEST_F(LocksTest, EverySignalReachesAListener)
{
    std::atomic<bool> received = false;
    AppSignal listener(AppSignal::TasksUpdatedSignalFile);
    const auto subscription = listener.SignalReceived.Subscribe([&] { received = true; });
    listener.Listen();
    for (int i = 0; i < 3; ++i) {
        AppSignal(AppSignal::TasksUpdatedSignalFile).SendSignal();
        EXPECT_TRUE(WaitUntil([&] { return received.exchange(false); }));
    }
}

} // namespace
} // namespace Brevant

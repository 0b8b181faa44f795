#include "common/async/Detached.h"

#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <latch>
#include <thread>

namespace Brevant {
namespace {

/// Resumes the waiting coroutine on `thread`, once `go` has been counted down.
struct ResumeElsewhere
{
    std::thread& thread;
    std::latch& go;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        thread = std::thread([&go = go, waiter] {
            go.wait();
            waiter.resume();
        });
    }
    void await_resume() const {}
};

QCoro::Task<> FailAtOnce()
{
    throw Exception("at once");
    co_return;
}

QCoro::Task<int> FailAfterWorker()
{
    auto work = OnWorker(nullptr, [] {});
    co_await work;
    throw Exception("after a worker");
}

QCoro::Task<> FailOnAnotherThread(std::thread& thread, std::latch& go)
{
    co_await ResumeElsewhere{thread, go};
    throw Exception("on another thread");
}

QCoro::Task<> OutliveOwner(const QObject* owner)
{
    auto work = OnWorker(owner, [] {});
    co_await work;
    throw Exception("never reached: the owner is gone");
}

QCoro::Task<> Succeed()
{
    auto work = OnWorker(nullptr, [] {});
    co_await work;
}

struct DetachedTest : testing::Test
{
    TemporaryHome home;
    std::atomic<int> shown = 0;
    EventSubscription showing =
        GlobalExceptionHandler::UnexpectedErrorMessageAvailable.Subscribe([this](auto&) { ++shown; });
};

TEST_F(DetachedTest, AnEscapedErrorIsLoggedReportedAndShown)
{
    const int line = __LINE__ + 1;
    StartDetached(FailAtOnce());
    StartDetached(FailAfterWorker());
    FinishPendingWork();

    const auto reports = home.ErrorReports();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].Name, "at once");
    EXPECT_EQ(reports[1].Name, "after a worker");
    for (const Report& report : reports) {
        EXPECT_EQ(report.Property("Caller"), "HandleUnobservedTaskException+TestBody");
        EXPECT_EQ(report.Property("Fatal"), "True");
    }
    EXPECT_EQ(reports[0].Property("LineNumber").toInt(), line);
    EXPECT_EQ(home.LogLines().filter("Unexpected error occured").size(), 2);
    EXPECT_EQ(shown, 2);
}

TEST_F(DetachedTest, AnErrorMetOnAnotherThreadIsHandledAlike)
{
    std::thread thread;
    std::latch go(1);
    StartDetached(FailOnAnotherThread(thread, go));
    go.count_down();
    thread.join();

    const auto reports = home.ErrorReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Name, "on another thread");
    EXPECT_EQ(reports[0].Property("Fatal"), "True");
    EXPECT_EQ(home.LogLines().filter("Unexpected error occured").size(), 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(DetachedTest, ACancelledOrFinishedTaskIsNoError)
{
    auto owner = std::make_unique<QObject>();
    StartDetached(OutliveOwner(owner.get()));
    owner.reset();
    StartDetached(Succeed());
    FinishPendingWork();

    EXPECT_TRUE(home.ErrorReports().empty());
    EXPECT_TRUE(home.LogLines().filter("Unexpected error occured").isEmpty());
    EXPECT_EQ(shown, 0);
}

} // namespace
} // namespace Brevant

#include "common/async/Worker.h"

#include "support/base/Testing.h"

#include <QCoroTask>
#include <QThread>

namespace Brevant {
namespace {

QCoro::Task<> Await(QObject* owner, std::function<QString()> work, QString* outcome)
{
    try {
        auto result = OnWorker(owner, work);
        *outcome = co_await result;
    } catch (const Exception& error) {
        *outcome = TypeNameOf(error);
    }
}

TEST(Worker, GivesResultsAndErrorsBackUnlessTheOwnerIsGone)
{
    QObject owner;
    auto shortLived = std::make_unique<QObject>();
    QThread* const gui = QThread::currentThread();
    QString value, error, orphan;

    Await(
        &owner, [gui] { return QThread::currentThread() == gui ? "gui" : "worker"; }, &value);
    Await(
        &owner, []() -> QString { throw FormatException("bad"); }, &error);
    Await(
        shortLived.get(), [] { return "late"; }, &orphan);
    shortLived.reset();

    ASSERT_TRUE(WaitUntil([&] { return !value.isEmpty() && !error.isEmpty() && !orphan.isEmpty(); }));
    EXPECT_EQ(value, "worker");
    EXPECT_EQ(error, "FormatException");
    EXPECT_EQ(orphan, "OperationCanceledException");
}

TEST(Event, AHandlerMayEndItsOwnAndLaterSubscriptions)
{
    Event<int> event;
    std::vector<int> seen;
    EventSubscription first, second;
    first = event.Subscribe([&](int value) {
        seen.push_back(value);
        first.Reset();
        second.Reset();
    });
    second = event.Subscribe([&](int value) { seen.push_back(-value); });

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(seen, std::vector{1});
}

} // namespace
} // namespace Brevant

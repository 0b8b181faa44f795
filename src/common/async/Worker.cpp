#include "common/async/Worker.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <mutex>

namespace Brevant {
namespace {

QThreadPool& Pool()
{
    // Never destroyed, so that a request that hangs cannot hold up the end of the process.
    static QThreadPool* const pool = [] {
        auto* created = new QThreadPool;
        // Most of this work waits for the network or a lock, and a view's query must not queue behind it.
        created->setMaxThreadCount(24);
        return created;
    }();
    return *pool;
}

} // namespace

void PostToWorker(std::function<void()> work)
{
    Pool().start(std::move(work));
}

void PostToGui(std::function<void()> call)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // Qt hands the call over under a lock of its own, which the thread sanitizer cannot see, so that it would take
    // what the call reads for a race with the thread that wrote it. It sees this lock, taken around the hand-over.
    static std::mutex handOver;
    const std::scoped_lock lock(handOver);
    QMetaObject::invokeMethod(
        application,
        [call = std::move(call)] {
            handOver.lock();
            handOver.unlock();
            call();
        },
        Qt::QueuedConnection);
}

bool WaitForWorkers(int timeoutMs)
{
    return Pool().waitForDone(timeoutMs);
}

} // namespace Brevant

#include "common/async/Worker.h"

#include <QCoreApplication>
#include <QThreadPool>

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
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
}

bool WaitForWorkers(int timeoutMs)
{
    return Pool().waitForDone(timeoutMs);
}

} // namespace Brevant

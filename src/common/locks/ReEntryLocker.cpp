/*
 * Keeps one process-wide set of the names of running actions and skips an action whose name is
 * already in it. The `Execute` forms hold a `ReEntryLock` while the action runs, and its
 * destructor takes the name out again, also when the action throws. The forms with exception
 * handling wrap these and report what escapes.
 */
#include "common/locks/ReEntryLocker.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

#include <QSet>
#include <mutex>

namespace Brevant {
namespace {

std::mutex runningMutex;
QSet<QString> runningActions;

// Must be called from within a catch block, since it reads the exception being handled.
void ReportCurrentError(const QString& guard, bool fatal, const CallSite& site)
{
    // An action is cancelled when its screen closes under it, which is no error.
    const auto error = std::current_exception();
    if (!ErrorAs<OperationCanceledException>(error))
        GlobalExceptionHandler::HandleUnexpectedError(error, fatal, {guard + '+' + site.Caller(), site.Location});
}

} // namespace

ReEntryLock::ReEntryLock(QString name) : name_(std::move(name)) {}

ReEntryLock::~ReEntryLock()
{
    const std::scoped_lock lock(runningMutex);
    runningActions.remove(name_);
}

// Test and insertion share one hold of the mutex, so two threads cannot both obtain the same name.
// A refused call creates no lock object, whose destructor would free the name of the action still
// running.
std::unique_ptr<ReEntryLock> ReEntryLocker::GetLock(const QString& name)
{
    const std::scoped_lock lock(runningMutex);
    if (runningActions.contains(name))
        return nullptr;
    runningActions.insert(name);
    return std::unique_ptr<ReEntryLock>(new ReEntryLock(name));
}

void ReEntryLocker::Execute(const std::function<void()>& action, const QString& reEntryKey)
{
    if (const auto lock = GetLock(reEntryKey))
        action();
}

QCoro::Task<> ReEntryLocker::ExecuteAsync(AwaitableAction action, QString reEntryKey)
{
    // Lives in the coroutine's frame, so the name stays taken across the suspension below.
    const auto lock = GetLock(reEntryKey);
    if (!lock)
        co_return;
    auto running = action();
    co_await running;
}

void ReEntryLocker::ExecuteWithExceptionHandling(const std::function<void()>& action, const QString& reEntryKey,
                                                 bool fatal, const CallSite& site)
{
    try {
        Execute(action, reEntryKey);
    } catch (...) {
        ReportCurrentError("ExecuteWithExceptionHandling", fatal, site);
    }
}

QCoro::Task<> ReEntryLocker::ExecuteWithExceptionHandlingAsync(AwaitableAction action, QString reEntryKey, bool fatal,
                                                               CallSite site)
{
    try {
        auto running = ExecuteAsync(std::move(action), std::move(reEntryKey));
        co_await running;
    } catch (...) {
        ReportCurrentError("ExecuteWithExceptionHandlingAsync", fatal, site);
    }
}

} // namespace Brevant

/*
 * Takes a named system mutex chosen by the kind of work and wraps it in an object that releases it
 * on destruction. `CreateLock` constructs that object only once the wait has given ownership, so a
 * time-out or a stop releases nothing.
 */
#include "common/locks/MutexLock.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/Logger.h"
#include "platform/NamedMutex.h"

namespace Brevant {

MutexLock MutexLock::CreateLock(MutexLockType type, std::optional<int> timeoutMs, std::stop_token stop)
{
    // `Scheduling` gives `Local\Quillon_Scheduling`. Each process must build the same name to
    // share the mutex.
    const QString name = "Local\\Quillon_" + EnumName(type);
    Logger::LogDebug(Module::MutexLock, "Try Mutexlock: " + name);
    auto mutex = std::make_unique<NamedMutex>(name);
    switch (mutex->Wait(std::optional<std::chrono::milliseconds>(timeoutMs), std::move(stop))) {
    case NamedMutex::WaitResult::TimedOut: throw MutexLockedException("Mutex " + EnumName(type) + " is locked.");
    case NamedMutex::WaitResult::Stopped: throw OperationCanceledException();
    // Ownership is still gained here, so this is reported as not fatal and the lock is returned as
    // usual.
    case NamedMutex::WaitResult::Abandoned:
        Logger::LogDebug(Module::MutexLock, "AbandonedMutexException");
        GlobalExceptionHandler::HandleUnexpectedError(Exception("The mutex " + name + " was abandoned"), false);
        break;
    case NamedMutex::WaitResult::Acquired: break;
    }
    Logger::LogDebug(Module::MutexLock, "MutexLock lock received");
    return {std::move(mutex), name};
}

MutexLock::MutexLock(std::unique_ptr<NamedMutex> mutex, QString name) : mutex_(std::move(mutex)), name_(std::move(name))
{
}

MutexLock::MutexLock(MutexLock&&) noexcept = default;

MutexLock::~MutexLock()
{
    // Null after a move, in which case the new object does the release.
    if (!mutex_)
        return;
    mutex_->Release();
    Logger::LogDebug(Module::MutexLock, "MutexLock lock released: " + name_);
}

} // namespace Brevant

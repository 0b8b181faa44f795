#pragma once

#include "common/errors/Exception.h"
#include "common/serialization/EnumNames.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace Brevant {

class NamedMutex;

QUILLON_NAMED_ENUM(MutexLockType, Synchronisation, Scheduling, TaskSynchronisation)

class MutexLockedException : public Exception
{
public:
    using Exception::Exception;
};

/// Keeps the application and the background process from doing the same kind of work at once. The
/// lock is held for the life of the object. Where an `AsyncLock` is needed too, take that one first.
class MutexLock
{
public:
    /// Blocks, without limit when there is no time-out. Throws `MutexLockedException` when the time
    /// is up and `OperationCanceledException` when stopped while waiting.
    [[nodiscard]] static MutexLock CreateLock(MutexLockType type, std::optional<int> timeoutMs = std::nullopt,
                                              std::stop_token stop = {});

    MutexLock(MutexLock&&) noexcept;
    ~MutexLock();

private:
    MutexLock(std::unique_ptr<NamedMutex> mutex, QString name);

    std::unique_ptr<NamedMutex> mutex_;
    QString name_;
};

} // namespace Brevant

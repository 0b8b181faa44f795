#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <variant>

namespace Brevant {

/// A one-slot lock for long work on worker threads. Unlike a mutex it serves waiters in the order in
/// which they came, lets them give up, and may be released by another thread. It is not re-entrant.
class AsyncLock
{
    struct Release
    {
        void operator()(AsyncLock* owner) const;
    };

public:
    /// Holds the lock until it is destroyed or reset.
    using Releaser = std::unique_ptr<AsyncLock, Release>;

    /// Blocks until the lock is free; throws `OperationCanceledException` when stopped while waiting.
    [[nodiscard]] Releaser Lock(std::stop_token stop = {});

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The holder, then the waiters.
    std::list<std::monostate> queue_;
};

} // namespace Brevant

/*
 * A fair lock built on a list, in which the place at the front owns the lock.
 */
#include "common/locks/AsyncLock.h"

#include "common/errors/Exception.h"

namespace Brevant {

AsyncLock::Releaser AsyncLock::Lock(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    const auto place = queue_.emplace(queue_.end());
    if (!changed_.wait(lock, stop, [&] { return place == queue_.begin(); })) {
        // Were an abandoned place left in, it would reach the front and block everyone behind it.
        queue_.erase(place);
        throw OperationCanceledException();
    }
    return Releaser(this);
}

void AsyncLock::Release::operator()(AsyncLock* owner) const
{
    const std::scoped_lock lock(owner->mutex_);
    owner->queue_.pop_front();
    // Wakes all, because only the new front may proceed.
    owner->changed_.notify_all();
}

} // namespace Brevant

#include "store/sqlite/WriteLock.h"

namespace Brevant {

AsyncLock& ProcessWriteLock()
{
    // Never destroyed: a worker may still be writing while the process ends.
    static auto* const lock = new AsyncLock;
    return *lock;
}

} // namespace Brevant

#pragma once

#include "common/locks/AsyncLock.h"

namespace Brevant {

/// The one lock that every writer of the process holds from the start of its transaction to its end, so that writers
/// wait in line here rather than on SQLite's file locks, which poll.
AsyncLock& ProcessWriteLock();

} // namespace Brevant

#pragma once

#include <cstddef>
#include <functional>

namespace Brevant {

/// Calls `work(i)` for every `i` below `count`, shared among `threads` threads, the calling one among them, and returns
/// when all calls are done. For work that only reads what it shares. An error stops the thread that met it and is
/// thrown here once all have stopped; when there are several, one of them. When no helper can be started, the calling
/// thread does their share.
void ParallelFor(size_t count, size_t threads, const std::function<void(size_t)>& work);

} // namespace Brevant

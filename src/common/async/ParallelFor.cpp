#include "common/async/ParallelFor.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace Brevant {

void ParallelFor(size_t count, size_t threads, const std::function<void(size_t)>& work)
{
    threads = std::clamp<size_t>(threads, 1, std::max<size_t>(count, 1));
    // Every thread takes each `threads`th index, so that costly items spread evenly.
    const auto share = [&](size_t first) {
        for (size_t index = first; index < count; index += threads)
            work(index);
    };
    std::vector<std::jthread> helpers;
    for (size_t first = 1; first < threads; ++first)
        helpers.emplace_back(share, first);
    share(0);
}

} // namespace Brevant

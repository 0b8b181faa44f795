#include "common/async/ParallelFor.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace Brevant {

void ParallelFor(size_t count, size_t threads, const std::function<void(size_t)>& work)
{
    threads = std::clamp<size_t>(threads, 1, std::max<size_t>(count, 1));
    // One slot for each share, so that no helper's error can end the process.
    std::vector<std::exception_ptr> failures(threads);
    // Every share takes each `threads`th index, so that costly items spread evenly.
    const auto share = [&](size_t first) noexcept {
        try {
            for (size_t index = first; index < count; index += threads)
                work(index);
        } catch (...) {
            failures[first] = std::current_exception();
        }
    };
    size_t started = 1;
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        try {
            for (; started < threads; ++started)
                helpers.emplace_back(share, started);
        } catch (const std::system_error&) {
            // The shares of those that could not start are done below.
        }
        share(0);
        for (size_t first = started; first < threads; ++first)
            share(first);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace Brevant

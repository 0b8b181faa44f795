#include "common/async/ParallelFor.h"

#include "support/base/Testing.h"

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace Brevant {
namespace {

TEST(ParallelFor, CallsEachIndexOnceOnAsManyThreadsAsAskedAndThereAreIndexes)
{
    // Indexes, threads asked for, threads that take part.
    const std::tuple<size_t, size_t, size_t> cases[] = {{0, 4, 0}, {1, 4, 1}, {3, 8, 3}, {1000, 1, 1}, {1000, 4, 4}};
    for (const auto& [count, threads, used] : cases) {
        std::vector<std::atomic<int>> calls(count);
        std::mutex mutex;
        std::set<std::thread::id> callers;
        ParallelFor(count, threads, [&](size_t index) {
            ++calls[index];
            const std::scoped_lock lock(mutex);
            callers.insert(std::this_thread::get_id());
        });
        EXPECT_TRUE(std::ranges::all_of(calls, [](const std::atomic<int>& n) { return n == 1; })) << count;
        EXPECT_EQ(callers.size(), used) << count << " on " << threads;
        if (count == 1) {
            EXPECT_TRUE(callers.contains(std::this_thread::get_id()));
        }
    }
}

TEST(ParallelFor, ThrowsAnErrorOfAHelperOnTheCallingThreadOnceAllHaveStopped)
{
    // Index 1 is a helper's first; the other threads' shares are still done in full.
    std::vector<std::atomic<int>> calls(1000);
    const auto work = [&](size_t index) {
        ++calls[index];
        if (index == 1)
            throw std::runtime_error("unreadable");
    };
    EXPECT_THROW(ParallelFor(calls.size(), 4, work), std::runtime_error);
    for (size_t index = 0; index < calls.size(); ++index) {
        if (index % 4 != 1) {
            EXPECT_EQ(calls[index], 1) << index;
        }
    }
}

} // namespace
} // namespace Brevant

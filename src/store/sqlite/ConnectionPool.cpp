#include "store/sqlite/ConnectionPool.h"

#include "store/sqlite/Checkpointer.h"

#include <cstdlib>
#include <mutex>

namespace Brevant::ConnectionPool {
namespace {

constexpr std::size_t kMaxIdle = 4;

struct Pool
{
    std::mutex Mutex;
    std::vector<std::unique_ptr<Connection>> Idle;
};

Pool& ThePool()
{
    // Never destroyed, as a worker may still be at work while the process ends. Closing the last connection folds the
    // write-ahead log into the file, which the background's connection would prevent.
    static Pool* const pool = [] {
        std::atexit([] {
            Checkpointer::End();
            CloseIdle();
        });
        return new Pool;
    }();
    return *pool;
}

/// The one used last, whose caches are warmest.
std::unique_ptr<Connection> PopIdle()
{
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.Mutex);
    if (pool.Idle.empty())
        return nullptr;
    auto connection = std::move(pool.Idle.back());
    pool.Idle.pop_back();
    return connection;
}

} // namespace

std::unique_ptr<Connection> Take(const QString& path, bool create)
{
    while (auto idle = PopIdle()) {
        if (idle->IsOpenOn(path))
            return idle;
    }
    return std::make_unique<Connection>(path, create);
}

void GiveBack(std::unique_ptr<Connection> connection)
{
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.Mutex);
    // A connection whose rollback failed is closed instead, which frees its lock for certain; so is one that could not
    // go back to full durability.
    if (pool.Idle.size() < kMaxIdle && !connection->IsInTransaction() && connection->IsDurable())
        pool.Idle.push_back(std::move(connection));
}

void CloseIdle()
{
    Checkpointer::Stop();
    while (PopIdle()) {
    }
}

} // namespace Brevant::ConnectionPool

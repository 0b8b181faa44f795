#include "store/sqlite/Checkpointer.h"

#include "common/errors/Exception.h"
#include "common/logging/Logger.h"
#include "platform/SqliteVersion.h"
#include "store/sqlite/Connection.h"
#include "store/sqlite/WriteLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>

namespace Brevant::Checkpointer {
namespace {

struct State
{
    std::mutex Mutex;
    std::condition_variable Changed;
    std::thread Thread;
    /// The file of the last commit.
    QString Path;
    /// Frames in its log after that commit.
    int Frames = 0;
    /// Frames of that log that the background copied last.
    int Copied = 0;
    bool IsRequested = false;
    bool IsCopying = false;
    /// While the log is at its limit: the background starts no copy, so that the committing connection can.
    bool IsHeld = false;
    bool IsStopping = false;
    bool HasEnded = false;
    /// Only the thread opens and closes it; `Stop` interrupts it under the mutex.
    std::unique_ptr<Connection> Copier;
    /// Holds the file's write lock while the copier copies, where copying beside writers is unsound. The thread's own.
    std::unique_ptr<Connection> Holder;
    /// Ends the wait for the process's write lock.
    std::stop_source StopWaiting;
};

std::thread StartStandardThread(std::function<void()> run)
{
    return std::thread(std::move(run));
}

std::atomic<StartThread> startThread = StartStandardThread;

State& TheState()
{
    // Never destroyed, as a worker may still commit while the process ends.
    static State* const state = new State;
    return *state;
}

/// Opens the connections of its own to the file, or keeps those it has.
void OpenOn(State& state, const QString& path)
{
    std::unique_ptr<Connection> stale;
    {
        const std::scoped_lock lock(state.Mutex);
        if (state.Copier && !state.Copier->IsOpenOn(path))
            stale = std::move(state.Copier);
    }
    // Only this thread changes it.
    if (!state.Copier) {
        stale.reset();
        state.Holder.reset();
        auto opened = std::make_unique<Connection>(path, false);
        // A connection finds the log only when it first reads.
        opened->Scalar<int>("PRAGMA schema_version");
        const std::scoped_lock lock(state.Mutex);
        state.Copier = std::move(opened);
    }
    if (!state.Holder && !MayCopyBesideWriters())
        state.Holder = std::make_unique<Connection>(path, false);
}

/// Copies the log while no other connection, of this process or another, can commit. The writers of this process wait
/// in line for the process's lock as for any transaction, those of other processes for SQLite's lock of the file.
int CopyAlone(State& state, const QString& path)
{
    // A copy first syncs the log, of which the commits that may be lost have synced nothing. Most of that is done here,
    // before the writers are kept out.
    if (const int log = ::open(QFile::encodeName(path + "-wal").constData(), O_RDONLY | O_CLOEXEC); log >= 0) {
        ::fdatasync(log);
        ::close(log);
    }
    const AsyncLock::Releaser writeLock = ProcessWriteLock().Lock(state.StopWaiting.get_token());
    // Writes nothing, so it neither starts the log over nor adds to it.
    state.Holder->Begin();
    const int copied = state.Copier->CopyLog();
    try {
        state.Holder->Rollback();
    } catch (const std::exception&) {
        // Closing it frees the lock for certain.
        state.Holder.reset();
        throw;
    }
    return copied;
}

void Run(State& state)
{
    std::unique_lock lock(state.Mutex);
    while (true) {
        state.Changed.wait(lock, [&] { return state.IsRequested || state.IsStopping; });
        if (state.IsStopping)
            break;
        state.IsRequested = false;
        state.IsCopying = true;
        const QString path = state.Path;
        lock.unlock();
        int copied = -1;
        try {
            OpenOn(state, path);
            copied = MayCopyBesideWriters() ? state.Copier->CopyLog() : CopyAlone(state, path);
        } catch (const OperationCanceledException&) {
            // Stopped while it waited for the write lock.
        } catch (const std::exception& error) {
            // The next commit asks again; where a copy may run beside writers, the committing connection copies
            // the log itself once it reaches its limit.
            Logger::LogWarning(QString("Copying the log in the background failed: ") + error.what());
        }
        lock.lock();
        state.IsCopying = false;
        // Nor when the log started over while it was copied: what the count says is of the old one.
        if (copied < 0 || path != state.Path || state.Frames < copied)
            continue;
        // What was committed meanwhile is copied next, so that the log is all copied once the writers pause and starts
        // over with the next transaction. A reader of an older state may keep frames from being copied; then the next
        // commit asks again.
        if (copied > std::exchange(state.Copied, copied) && state.Frames > copied && !state.IsHeld)
            state.IsRequested = true;
    }
    std::unique_ptr<Connection> connection = std::move(state.Copier);
    lock.unlock();
    connection.reset();
    state.Holder.reset();
}

} // namespace

bool MayCopyBesideWriters()
{
    return SqliteVersion::MayCopyLogBesideWriters();
}

Step AfterCommit(const QString& path, int frames, bool mayCopyBesideWriters)
{
    State& state = TheState();
    const std::scoped_lock lock(state.Mutex);
    if (path != state.Path || frames < state.Frames) {
        // Another file, or the log has started over.
        state.Path = path;
        state.Copied = 0;
        state.IsHeld = false;
    }
    state.Frames = frames;
    if (frames < kThreshold)
        return Step::None;
    const bool isIdle = !state.IsRequested && !state.IsCopying;
    // Where a copy must keep the writers out, this connection cannot copy now: others may commit meanwhile. The
    // background always catches up there.
    const bool mayCopyHere = mayCopyBesideWriters;
    if (frames >= kLimit && mayCopyHere) {
        state.IsHeld = true;
        return isIdle ? Step::CopyHere : Step::None;
    }
    if (!isIdle || frames <= state.Copied || state.HasEnded || state.IsStopping)
        return Step::None;
    if (!state.Thread.joinable()) {
        try {
            state.Thread = startThread.load()([&state] { Run(state); });
        } catch (const std::system_error&) {
            // Nothing may be thrown through SQLite's commit. Without the background, only the last connection to
            // close would copy the log, which would grow meanwhile.
            return mayCopyHere ? Step::CopyHere : Step::CopyHereAlone;
        }
        static const bool endAtExit = std::atexit(End) == 0;
        Q_UNUSED(endAtExit);
    }
    state.IsRequested = true;
    state.Changed.notify_all();
    return Step::None;
}

void CopyAlone(Connection& committed) noexcept
{
    try {
        // Writes nothing, so it neither starts the log over nor adds to it.
        Connection holder(committed.Path(), false);
        holder.Begin();
        const int copied = committed.CopyLog();
        holder.Rollback();
        if (copied < 0)
            Logger::LogWarning("Copying the log at a commit failed");
    } catch (const std::exception& error) {
        Logger::LogWarning(QString("Copying the log at a commit failed: ") + error.what());
    }
}

StartThread SetStartThread(StartThread start)
{
    return startThread.exchange(start);
}

void Stop()
{
    State& state = TheState();
    std::unique_lock lock(state.Mutex);
    if (state.IsStopping) {
        state.Changed.wait(lock, [&] { return !state.IsStopping; });
        return;
    }
    if (!state.Thread.joinable())
        return;
    state.IsStopping = true;
    state.StopWaiting.request_stop();
    // A copy that is just starting clears the interruption, and is then waited for.
    if (state.Copier)
        state.Copier->Interrupt();
    state.Changed.notify_all();
    std::thread thread = std::move(state.Thread);
    lock.unlock();
    thread.join();
    lock.lock();
    state.StopWaiting = std::stop_source();
    state.IsStopping = false;
    state.IsRequested = false;
    state.Copied = 0;
    state.Changed.notify_all();
}

void End()
{
    {
        State& state = TheState();
        const std::scoped_lock lock(state.Mutex);
        state.HasEnded = true;
    }
    Stop();
}

} // namespace Brevant::Checkpointer

#include "store/sqlite/Checkpointer.h"

#include "common/logging/Logger.h"
#include "store/sqlite/Connection.h"

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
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
};

State& TheState()
{
    // Never destroyed, as a worker may still commit while the process ends.
    static State* const state = new State;
    return *state;
}

/// Opens a connection of its own to the file, or keeps the one it has.
void OpenOn(State& state, const QString& path)
{
    std::unique_ptr<Connection> stale;
    {
        const std::scoped_lock lock(state.Mutex);
        if (state.Copier && state.Copier->IsOpenOn(path))
            return;
        stale = std::move(state.Copier);
    }
    stale.reset();
    auto opened = std::make_unique<Connection>(path, false);
    // A connection finds the log only when it first reads.
    opened->Scalar<int>("PRAGMA schema_version");
    const std::scoped_lock lock(state.Mutex);
    state.Copier = std::move(opened);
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
            copied = state.Copier->CopyLog();
        } catch (const std::exception& error) {
            // Then the committing connection copies the log once it reaches its limit.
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
}

} // namespace

Step AfterCommit(const QString& path, int frames)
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
    if (frames >= kLimit) {
        state.IsHeld = true;
        return isIdle ? Step::CopyHere : Step::None;
    }
    if (!isIdle || frames <= state.Copied || state.HasEnded || state.IsStopping)
        return Step::None;
    if (!state.Thread.joinable()) {
        try {
            state.Thread = std::thread(Run, std::ref(state));
        } catch (const std::system_error&) {
            // Nothing may be thrown through SQLite's commit.
            return Step::CopyHere;
        }
        static const bool endAtExit = std::atexit(End) == 0;
        Q_UNUSED(endAtExit);
    }
    state.IsRequested = true;
    state.Changed.notify_all();
    return Step::None;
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
    // A copy that is just starting clears the interruption, and is then waited for.
    if (state.Copier)
        state.Copier->Interrupt();
    state.Changed.notify_all();
    std::thread thread = std::move(state.Thread);
    lock.unlock();
    thread.join();
    lock.lock();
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

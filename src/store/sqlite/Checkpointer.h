#pragma once

#include <QString>
#include <functional>
#include <thread>

/// Copies the write-ahead log back into the database file on a thread of its own, with a connection of its own, so that
/// a writer neither does that work nor keeps the write lock while it is done. Safe on any thread.
///
/// The log starts over from its beginning only when a write transaction begins while all of it has been copied. SQLite
/// before 3.51.3 (3.44.6 and 3.50.7 in those series) may then lose committed transactions, or damage the file, when a
/// copy starts right after another has copied the whole log while a third connection starts the log over. With such a
/// version the background copies only while it keeps every other writer out: it waits in line for the process's write
/// lock, and then holds SQLite's write lock of the file, for which the writers of other processes wait. It syncs the
/// log to the disk before, so that the writers wait only for the copying itself; it always catches up then, and the log
/// starts over at the next transaction.
///
/// Where a copy may run beside writers, it does so; under a steady writer the background then never quite catches up,
/// so once the log reaches its limit the committing connection copies the little that is left itself, and the next
/// transaction starts the log over.
///
/// Where the background's thread cannot be started, the committing connection copies the log past the threshold
/// itself, and where copies must keep the writers out it does so as the background would: it holds the process's
/// write lock already, as every writer does until its transaction ends, and SQLite's write lock of the file is held
/// meanwhile.
namespace Brevant {
class Connection;
}

namespace Brevant::Checkpointer {

/// Whether the SQLite in use copies the log soundly while other connections write.
bool MayCopyBesideWriters();

/// Frames in the log, each a page of the file, past which it is copied in the background: 32 MiB in a file made now,
/// with pages of 16 KiB, and 8 MiB in an older one.
constexpr int kThreshold = 2000;
/// Where a copy may run beside writers: frames in the log past which the committing connection copies the rest itself.
constexpr int kLimit = 4 * kThreshold;

enum class Step {
    None,
    /// The connection that committed copies the log now.
    CopyHere,
    /// The same, while no other connection can commit: see `CopyAlone`.
    CopyHereAlone,
};

/// Called after each commit to the file at `path`, with the number of frames that its log holds now. Where copies must
/// keep the writers out, it never has the committing connection copy.
Step AfterCommit(const QString& path, int frames, bool mayCopyBesideWriters = MayCopyBesideWriters());

/// Copies the log with the connection that has just committed, under the process's write lock that it holds, while a
/// connection of its own holds SQLite's write lock of the file, so that no writer of any process commits meanwhile.
/// Throws nothing: a copy that fails is tried again at a later commit.
void CopyAlone(Connection& committed) noexcept;

/// How the background's thread is started. A test replaces it with one that fails, as it does where the process may
/// start no more threads. Returns the one it replaces.
using StartThread = std::thread (*)(std::function<void()> run);
StartThread SetStartThread(StartThread start);

/// Waits for a copy under way to be broken off, and closes the background's connection. A later commit starts it
/// again.
void Stop();
/// Stops it for the rest of the process, before the last connections close and fold the log into the file.
void End();

} // namespace Brevant::Checkpointer

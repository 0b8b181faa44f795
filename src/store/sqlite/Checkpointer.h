#pragma once

#include <QString>

/// Copies the write-ahead log back into the database file on a thread of its own, with a connection of its own, so that
/// a writer neither does that work nor keeps the write lock while it is done. Safe on any thread.
///
/// The log starts over from its beginning only when a write transaction begins while all of it has been copied. Under
/// a steady writer the background never quite catches up, so once the log reaches its limit the committing connection
/// copies the little that is left itself, and the next transaction starts the log over.
namespace Brevant::Checkpointer {

/// Frames in the log, each a page of the file, past which it is copied in the background: 32 MiB in a file made now,
/// with pages of 16 KiB, and 8 MiB in an older one.
constexpr int kThreshold = 2000;
/// Frames in the log past which the committing connection copies the rest itself.
constexpr int kLimit = 4 * kThreshold;

enum class Step {
    None,
    /// The connection that committed copies the log now.
    CopyHere,
};

/// Called after each commit to the file at `path`, with the number of frames that its log holds now.
Step AfterCommit(const QString& path, int frames);

/// Waits for a copy under way to be broken off, and closes the background's connection. A later commit starts it
/// again.
void Stop();
/// Stops it for the rest of the process, before the last connections close and fold the log into the file.
void End();

} // namespace Brevant::Checkpointer

/*
 * Writes each log line to a file in the local folder without making the logging thread wait for
 * the disk. `Enqueue` runs on the logging thread and adds to `pending_`; the writer thread takes
 * all that has gathered and appends it in one go. `mutex_` guards `pending_` and `writing_`.
 */
#include "common/logging/StorageFileEventListener.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/time/Clock.h"
#include "platform/Folders.h"

namespace Brevant {
namespace {

const char* TypeAndId(Logger::LogType level)
{
    switch (level) {
    case Logger::LogType::ERR: return "Type: Error\tId: 4";
    case Logger::LogType::WRN: return "Type: Warning\tId: 3";
    case Logger::LogType::INF: return "Type: Informational\tId: 2";
    case Logger::LogType::DBG: break;
    }
    return "Type: Verbose\tId: 1";
}

} // namespace

// The name "Background Task" gives the file `Background_Task.log`.
StorageFileEventListener::StorageFileEventListener(const QString& name)
    : file_(Folders::Local() + '/' + QString(name).replace(' ', '_') + ".log")
{
    // Opened before the thread and the subscription exist, so a failure here leaves neither
    // behind.
    if (!file_.open(QIODevice::Append | QIODevice::Unbuffered))
        throw Exception("Cannot open " + file_.fileName() + ": " + file_.errorString());
    writer_ = std::jthread([this](std::stop_token stop) { WriteUntilStopped(stop); });
    subscription_ = Logger::LineWritten().Subscribe([this](auto level, const QString& line) { Enqueue(level, line); });
}

StorageFileEventListener::~StorageFileEventListener() = default;

void StorageFileEventListener::Flush()
{
    std::unique_lock lock(mutex_);
    // An empty `pending_` is not enough, as the writer empties it before it writes. Must not be
    // called on the writer thread during a write, which would wait for itself.
    changed_.wait(lock, [this] { return pending_.isEmpty() && !writing_; });
}

void StorageFileEventListener::Enqueue(Logger::LogType level, const QString& line)
{
    const QString time = Clock::Now().ToString("yyyy-MM-dd HH:mm:ss:ffff");
    const std::scoped_lock lock(mutex_);
    pending_ += (time + '\t' + TypeAndId(level) + "\tMessage: '" + line + "'\n").toUtf8();
    changed_.notify_all();
}

void StorageFileEventListener::WriteUntilStopped(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    // After a stop the wait still succeeds while lines are pending, so none is lost.
    while (changed_.wait(lock, stop, [this] { return !pending_.isEmpty(); })) {
        // Takes the whole batch; lines logged during the write form the next one.
        const QByteArray lines = std::exchange(pending_, {});
        writing_ = true;
        // The mutex must be free during the write: a failure is reported and logged, which leads
        // back to `Enqueue` on this same thread.
        lock.unlock();
        Append(lines);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void StorageFileEventListener::Append(const QByteArray& lines)
{
    // The report is itself logged, so only the first failure of a run is reported.
    const bool failed = file_.write(lines) != lines.size();
    // For the results good, bad, bad, good, bad, the second and the fifth are reported.
    if (!std::exchange(failing_, failed) && failed) {
        const Exception error("Cannot write " + file_.fileName() + ": " + file_.errorString());
        GlobalExceptionHandler::HandleUnexpectedError(error, true, "OnEventWritten");
    }
}

} // namespace Brevant

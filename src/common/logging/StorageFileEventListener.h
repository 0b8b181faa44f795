#pragma once

#include "common/async/Event.h"
#include "common/logging/Logger.h"

#include <QFile>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Brevant {

/// Appends every log line to a file in the local folder, from a thread of its own, while it lives.
class StorageFileEventListener
{
public:
    /// "User Interface" writes to User_Interface.log. Throws when the file cannot be opened.
    explicit StorageFileEventListener(const QString& name);
    ~StorageFileEventListener();

    /// Blocks until the lines logged so far have been written.
    void Flush();

private:
    void Enqueue(Logger::LogType level, const QString& line);
    void WriteUntilStopped(const std::stop_token& stop);
    void Append(const QByteArray& lines);

    QFile file_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    QByteArray pending_;
    bool writing_ = false;
    bool failing_ = false;
    std::jthread writer_;
    EventSubscription subscription_;
};

} // namespace Brevant

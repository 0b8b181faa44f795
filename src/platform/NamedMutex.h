#pragma once

#include "platform/FileDescriptor.h"

#include <QString>
#include <chrono>
#include <optional>
#include <stop_token>

namespace Brevant {

/// A mutex shared by all threads and processes of the user. The system frees it when its holder
/// dies. It belongs to this object, not to a thread, and is released on destruction.
class NamedMutex
{
public:
    enum class WaitResult {
        Acquired,
        /// Acquired, but the previous holder ended without releasing it.
        Abandoned,
        TimedOut,
        Stopped,
    };

    explicit NamedMutex(const QString& name);
    ~NamedMutex();

    /// Waits without limit when there is no time-out; a time-out of zero tests once.
    WaitResult Wait(std::optional<std::chrono::milliseconds> timeout, std::stop_token stop = {});
    void Release();

private:
    FileDescriptor file_;
    bool held_ = false;
};

} // namespace Brevant

#pragma once

#include "common/errors/Exception.h"
#include "common/time/DateTime.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Brevant {

/// Collects the steps of a long operation, for the error report should it hang. Safe on any thread.
class TimeoutLogger
{
public:
    void AddMessage(const QString& message);

    /// Adds the steps as "Log0", "Log1", ... and stops collecting.
    void AddDataToException(Exception& error);

    std::optional<QString> GetLastMessage() const;

    bool FreezeMessages() const;
    void SetFreezeMessages(bool freeze);

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<DateTime, QString>> messages_;
    bool frozen_ = false;
};

} // namespace Brevant

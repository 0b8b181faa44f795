#pragma once

#include "common/logging/TimeoutLogger.h"

#include <chrono>
#include <thread>

namespace Brevant {

/// Collects the steps of one launch, and reports them, without a word to the user, if it is still alive after its
/// time. It has a thread of its own because the GUI thread may be the one that hangs.
class LaunchWatchdog
{
public:
    explicit LaunchWatchdog(std::chrono::milliseconds timeout = std::chrono::seconds(20));

    TimeoutLogger Steps;

private:
    void Report();

    std::jthread timer_;
};

} // namespace Brevant

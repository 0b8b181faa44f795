#pragma once

#include <functional>
#include <thread>

namespace Brevant {

/// Calls back once, on a thread of its own, when the process gets SIGTERM or SIGINT. Create it before any other thread.
class TerminationSignal
{
public:
    explicit TerminationSignal(std::function<void()> received);
    /// Waits for a call that is running.
    ~TerminationSignal();

private:
    std::jthread waiter_;
};

} // namespace Brevant

#pragma once

#include <functional>
#include <thread>

namespace Brevant {

/// Calls back once, on a thread of its own, with the number of the signal, when the process gets SIGTERM, SIGINT or
/// SIGHUP; the end of a login session sends the last two together. Create it before any other thread.
class TerminationSignal
{
public:
    explicit TerminationSignal(std::function<void(int signal)> received);
    /// Waits for a call that is running.
    ~TerminationSignal();

private:
    std::jthread waiter_;
};

} // namespace Brevant

#pragma once

#include "common/errors/Exception.h"

#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

namespace Brevant {

struct TimeoutException : Exception
{
    TimeoutException() : Exception("The operation has timed out.") {}
};

/// Requests a stop of `source` after a time, unless it is destroyed first.
class StopTimer
{
public:
    StopTimer(std::stop_source source, std::chrono::milliseconds timeout);

private:
    std::jthread thread_;
};

/// Calls blocking work with a token that is stopped when the time is up or `stop` is requested. The
/// work's cancellation becomes a `TimeoutException` unless `stop` asked for it.
template <std::invocable<std::stop_token> Work>
auto CallWithTimeout(Work work, std::chrono::milliseconds timeout, std::stop_token stop = {})
{
    std::stop_source source;
    const std::stop_callback forward(stop, [&] { source.request_stop(); });
    const StopTimer timer(source, timeout);
    try {
        return work(source.get_token());
    } catch (const OperationCanceledException&) {
        if (source.stop_requested() && !stop.stop_requested())
            throw TimeoutException();
        throw;
    }
}

} // namespace Brevant

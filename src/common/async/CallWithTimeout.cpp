/*
 * The timer sleeps on its own thread; destroying it cuts the sleep short, and then no stop is
 * requested.
 */
#include "common/async/CallWithTimeout.h"

#include "common/async/Pause.h"

namespace Brevant {

StopTimer::StopTimer(std::stop_source source, std::chrono::milliseconds timeout)
    : thread_([source = std::move(source), timeout](std::stop_token destroyed) mutable {
          if (Pause(timeout, destroyed))
              source.request_stop();
      })
{
}

} // namespace Brevant

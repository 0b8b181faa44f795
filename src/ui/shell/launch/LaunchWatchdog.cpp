#include "ui/shell/launch/LaunchWatchdog.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

#include <condition_variable>
#include <mutex>

namespace Brevant {

LaunchWatchdog::LaunchWatchdog(std::chrono::milliseconds timeout)
    : timer_([this, timeout](std::stop_token finished) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any().wait_for(lock, finished, timeout, [] { return false; });
          if (!finished.stop_requested())
              Report();
      })
{
}

void LaunchWatchdog::Report()
{
    Steps.SetFreezeMessages(true);
    Exception error("Application didn't startup in 20 seconds, last msg: " +
                    Steps.GetLastMessage().value_or("Unknown"));
    Steps.AddDataToException(error);
    GlobalExceptionHandler::HandleUnexpectedError(error, false, "launchTimer_Callback");
}

} // namespace Brevant

#include "platform/background/WallClockTimer.h"

#include "platform/PlatformError.h"

#include <sys/timerfd.h>

namespace Brevant {

WallClockTimer::WallClockTimer(std::function<void()> elapsed)
    : timer_(::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK)),
      notifier_(timer_.Get(), QSocketNotifier::Read)
{
    if (!timer_.IsOpen())
        throw PlatformError::FromErrno("create a timer");
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, elapsed = std::move(elapsed)] {
        quint64 expirations = 0;
        if (::read(timer_.Get(), &expirations, sizeof expirations) > 0 || errno == ECANCELED)
            elapsed();
    });
}

void WallClockTimer::Start(const QDateTime& moment)
{
    const qint64 milliseconds = moment.isValid() ? qMax<qint64>(moment.toMSecsSinceEpoch(), 1) : 0;
    const itimerspec when{.it_value = {milliseconds / 1000, milliseconds % 1000 * 1'000'000}};
    ::timerfd_settime(timer_.Get(), TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
}

} // namespace Brevant

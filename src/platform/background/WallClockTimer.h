#pragma once

#include "platform/FileDescriptor.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <functional>

namespace Brevant {

/// Calls back from the event loop when the calendar clock reaches a moment. Unlike `QTimer` it goes on counting while
/// the machine sleeps, and so fires on waking. It also fires, early, when the clock is set.
class WallClockTimer
{
public:
    explicit WallClockTimer(std::function<void()> elapsed);

    /// A moment that is past fires at once; an invalid one stops the timer.
    void Start(const QDateTime& moment);

private:
    FileDescriptor timer_;
    QSocketNotifier notifier_;
};

} // namespace Brevant

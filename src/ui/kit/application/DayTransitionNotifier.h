#pragma once

#include "common/time/Clock.h"

#include <QObject>
#include <QTimer>

namespace Fennick {

/// Notices within half a minute that the local date has changed.
class DayTransitionNotifier : public QObject
{
    Q_OBJECT

public:
    DayTransitionNotifier()
    {
        connect(&timer_, &QTimer::timeout, this, &DayTransitionNotifier::Check);
        timer_.start(std::chrono::seconds(30));
    }

    /// Looks now, without waiting for the timer.
    void Check()
    {
        if (const auto today = Brevant::Clock::Today(); std::exchange(day_, today) != today)
            Q_EMIT NewDayEntered();
    }

Q_SIGNALS:
    void NewDayEntered();

private:
    Brevant::DateTime day_ = Brevant::Clock::Today();
    QTimer timer_;
};

} // namespace Fennick

/*
 * Reads the clock once a second and keeps the time cut down to the minute, from which the band and
 * its text are worked out.
 */
#include "ui/calendar/items/CurrentTime.h"

#include "common/time/Clock.h"
#include "common/time/TimeConfiguration.h"
#include "viewmodels/layout/PixelRules.h"

namespace Brevant {

CurrentTime::CurrentTime(QObject* parent) : BindableBase(parent)
{
    connect(&timer_, &QTimer::timeout, this, &CurrentTime::Update);
    timer_.start(std::chrono::seconds(1));
    Update();
}

QRect CurrentTime::Band() const
{
    return PixelRules::TimeLinePosition(minute_, panelSize_);
}

QString CurrentTime::Text() const
{
    return TimeConfiguration::ToTimeFormatH(minute_);
}

void CurrentTime::Update()
{
    const DateTime now = Clock::Now();
    // 10:42:17 becomes 10:42:00, so each check within a minute yields the same value.
    SetProperty(minute_, now.AddTicks(-(now.Ticks() % TimeSpan::kTicksPerMinute)), &CurrentTime::changed);
}

} // namespace Brevant

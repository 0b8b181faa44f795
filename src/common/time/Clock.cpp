#include "common/time/Clock.h"

#include <atomic>
#include <chrono>

namespace Brevant::Clock {
namespace {

constexpr qint64 kRunning = -1;

std::atomic<qint64> stoppedAtUtcTicks = kRunning;
std::atomic<const Zone*> systemZone = nullptr;
std::atomic<const Zone*> overriddenZone = nullptr;

} // namespace

DateTime UtcNow()
{
    if (const qint64 ticks = stoppedAtUtcTicks; ticks != kRunning)
        return DateTime::FromTicks(ticks, DateTimeKind::Utc);
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(sinceEpoch.count() / 100);
}

DateTime Now()
{
    return UtcNow().ToLocalTime();
}

DateTime Today()
{
    return Now().Date();
}

const Zone& DeviceZone()
{
    if (const Zone* zone = overriddenZone)
        return *zone;
    if (!systemZone)
        RefreshDeviceZone();
    return *systemZone;
}

bool RefreshDeviceZone()
{
    const QTimeZone system = QTimeZone::systemTimeZone();
    const Zone* current = &Zone::Of(system.isValid() ? system : QTimeZone::utc());
    const Zone* previous = systemZone.exchange(current);
    return previous && previous != current;
}

void OverrideNow(std::optional<DateTime> now)
{
    stoppedAtUtcTicks = now ? now->ToUniversalTime().Ticks() : kRunning;
}

void OverrideZone(const Zone* zone)
{
    overriddenZone = zone;
}

} // namespace Brevant::Clock

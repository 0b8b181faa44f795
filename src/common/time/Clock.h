#pragma once

#include "common/time/DateTime.h"
#include "common/time/Zone.h"

#include <optional>

/// The time and the zone of the device. Nothing else asks the system for either, so tests can replace them.
namespace Brevant::Clock {

DateTime UtcNow();
/// Both are local.
DateTime Now();
DateTime Today();

const Zone& DeviceZone();
/// Asks the system for its zone again; true when the device has moved to another.
bool RefreshDeviceZone();

/// For tests: stop the clock at a time, or move the device to a zone. Nothing gives the real one back.
void OverrideNow(std::optional<DateTime> now);
void OverrideZone(const Zone* zone);

} // namespace Brevant::Clock

#pragma once

#include "control/scheduling/UpcomingAppointment.h"

#include <vector>

namespace Brevant::LiveTile {

/// More than the largest tile shows.
inline constexpr size_t kMaxItems = 10;

/// The tile's document, in its three sizes, as it looks at a moment. The last of a timeline asks the user to open the
/// application instead.
QString CreateXml(DateTime moment, const std::vector<UpcomingAppointment>& appointments, bool isLastUpdate);

} // namespace Brevant::LiveTile

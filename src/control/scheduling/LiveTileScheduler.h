#pragma once

#include "control/scheduling/UpcomingAppointment.h"

#include <vector>

/// The tile cannot work out its own content, so it is given a timeline of contents for the next three days.
namespace Brevant::LiveTileScheduler {

void CreateSchedule(const std::vector<UpcomingAppointment>& liveTileAppointments);

/// The moments at which the content changes, in order: just after each midnight and after each item's end.
std::vector<DateTime> GenerateNotificationMoments(const std::vector<UpcomingAppointment>& liveTileAppointments);

QString CreateXmlForDateTime(DateTime moment, const std::vector<UpcomingAppointment>& liveTileAppointments,
                             bool isLastUpdate);

} // namespace Brevant::LiveTileScheduler

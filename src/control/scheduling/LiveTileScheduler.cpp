#include "control/scheduling/LiveTileScheduler.h"

#include "common/time/Clock.h"
#include "control/scheduling/LiveTile.h"
#include "platform/notifications/NotificationStore.h"

#include <set>

namespace Brevant::LiveTileScheduler {
namespace {

constexpr TimeSpan kGrace = TimeSpan::FromSeconds(30);

} // namespace

void CreateSchedule(const std::vector<UpcomingAppointment>& liveTileAppointments)
{
    std::vector<DateTime> moments = GenerateNotificationMoments(liveTileAppointments);
    moments.insert(moments.begin(), Clock::Now());

    std::vector<ScheduledNotification> tiles;
    for (size_t i = 0; i < moments.size(); ++i) {
        const bool isLast = i + 1 == moments.size();
        const DateTime expiration = isLast ? moments[i].AddDays(2) : moments[i + 1];
        tiles.push_back({CreateXmlForDateTime(moments[i], liveTileAppointments, isLast), moments[i].ToQDateTime(),
                         expiration.ToQDateTime()});
    }
    NotificationStore(NotificationKind::Tile).Write(tiles);
}

std::vector<DateTime> GenerateNotificationMoments(const std::vector<UpcomingAppointment>& liveTileAppointments)
{
    const DateTime today = Clock::Today() + kGrace;
    const DateTime limit = today.AddDays(3);
    std::set moments{today.AddDays(1), today.AddDays(2), limit};
    for (const UpcomingAppointment& item : liveTileAppointments) {
        if (item.EndDateTime < limit)
            moments.insert(item.EndDateTime + kGrace);
    }
    return {moments.begin(), moments.end()};
}

QString CreateXmlForDateTime(DateTime moment, const std::vector<UpcomingAppointment>& liveTileAppointments,
                             bool isLastUpdate)
{
    const DateTime horizon = moment.Date().AddDays(7);
    std::vector<UpcomingAppointment> visible;
    for (const UpcomingAppointment& item : liveTileAppointments) {
        if (item.EndDateTime >= moment && item.StartDateTime < horizon && visible.size() < LiveTile::kMaxItems)
            visible.push_back(item);
    }
    return LiveTile::CreateXml(moment, visible, isLastUpdate);
}

} // namespace Brevant::LiveTileScheduler

#include "control/scheduling/BadgeNotificationManager.h"

#include "common/time/Clock.h"
#include "platform/notifications/NotificationStore.h"

namespace Brevant::BadgeNotificationManager {

void CreateBadge(int count)
{
    const ScheduledNotification badge{QString(R"(<badge value="%1"/>)").arg(count), Clock::UtcNow().ToQDateTime()};
    NotificationStore(NotificationKind::Badge).Write({badge});
}

} // namespace Brevant::BadgeNotificationManager

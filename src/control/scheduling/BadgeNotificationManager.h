#pragma once

namespace Brevant::BadgeNotificationManager {

/// Shows the number of unanswered invitations on the tray item.
void CreateBadge(int count);

} // namespace Brevant::BadgeNotificationManager

/*
 * Goes through the stored toasts once, drops those that have expired or were shown, and asks to be
 * served again for the rest.
 */
#include "agent/ReminderDelivery.h"

#include "platform/notifications/NotificationStore.h"

namespace Brevant {
namespace {

/// At log-in the agent may be up before the desktop's notification server.
constexpr int kRetrySeconds = 15;

} // namespace

QDateTime ReminderDelivery::Serve(const QDateTime& now)
{
    NotificationStore store(NotificationKind::Toast);
    std::vector<ScheduledNotification> toasts = store.Read();

    bool isServerUp = true;
    const auto isDoneWith = [&](const ScheduledNotification& toast) {
        if (toast.ExpirationTime.isValid() && toast.ExpirationTime < now)
            return true;
        if (toast.DeliveryTime > now || !isServerUp)
            return false;
        // The first failure ends the attempts of this pass, so that the other due toasts do not
        // each wait for a server that is not there.
        return isServerUp = show_(ToastContent::FromXml(toast.Document));
    };
    // Written only after a removal, since a write to the schedule may itself wake the agent.
    if (std::erase_if(toasts, isDoneWith) > 0)
        store.Write(toasts);

    QDateTime next;
    for (const ScheduledNotification& toast : toasts)
        next = Earlier(next, toast.DeliveryTime > now ? toast.DeliveryTime : now.addSecs(kRetrySeconds));
    return next;
}

} // namespace Brevant

#pragma once

#include "agent/AgentDuty.h"
#include "platform/notifications/NotificationContent.h"

#include <functional>

namespace Brevant {

/// Shows each scheduled toast once: it leaves the schedule when the desktop has taken it, and not before.
class ReminderDelivery final : public AgentDuty
{
public:
    /// `show` gives false when the toast could not be shown.
    explicit ReminderDelivery(std::function<bool(const ToastContent&)> show) : show_(std::move(show)) {}

    QDateTime Serve(const QDateTime& now) override;

private:
    std::function<bool(const ToastContent&)> show_;
};

} // namespace Brevant

#pragma once

#include "common/errors/Exception.h"

#include <QString>
#include <QUuid>
#include <cstdint>
#include <optional>
#include <stop_token>

namespace Brevant {

/// Wraps the failure of a push subscription.
class SubscribeException : public Exception
{
public:
    explicit SubscribeException(const std::exception_ptr& inner);
};

/// The device's side of the maker's notification relay, which the services call when a calendar has
/// changed. The requests block.
namespace NotificationServerClient {

/// The relay's base address without a trailing slash; empty when the deployment has no relay.
QString GetServerUrl();

/// Without a relay there is nothing to subscribe to: callers skip that step quietly.
bool IsConfigured();

/// Tells the relay the push channel's address, unless it knows it already. A failure is reported,
/// not thrown, and the next call tries again.
void RegisterDevice(std::stop_token stop = {});

/// The relay's id for a subscription to one calendar or, without `calendarID`, the whole account.
QUuid RegisterSubscription(std::stop_token stop, std::uint8_t accountType, const QString& accountID,
                           const std::optional<QString>& calendarID);

} // namespace NotificationServerClient
} // namespace Brevant

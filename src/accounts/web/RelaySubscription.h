#pragma once

#include "model/accounts/IAccount.h"

namespace Brevant {

/// The notification relay's side of a push subscription.
struct RelaySubscription
{
    QUuid ID;

    /// Registers one calendar of the account or, without an id, the whole account. None when the deployment has no
    /// relay: the provider then subscribes to nothing.
    static std::optional<RelaySubscription> Register(std::stop_token cancel, const IAccount& account,
                                                     const std::optional<QString>& providerCalendarID);

    /// What the service must call on a change. The relay has an `endpoint` for each service.
    QString NotifyUrl(const QString& endpoint) const;
};

} // namespace Brevant

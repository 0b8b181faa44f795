#include "accounts/web/RelaySubscription.h"

#include "common/web/NotificationServerClient.h"

namespace Brevant {

std::optional<RelaySubscription> RelaySubscription::Register(std::stop_token cancel, const IAccount& account,
                                                             const std::optional<QString>& providerCalendarID)
{
    if (!NotificationServerClient::IsConfigured())
        return std::nullopt;
    return RelaySubscription{NotificationServerClient::RegisterSubscription(
        std::move(cancel), std::uint8_t(account.AccountType()), account.ProviderAccountID(), providerCalendarID)};
}

QString RelaySubscription::NotifyUrl(const QString& endpoint) const
{
    return NotificationServerClient::GetServerUrl() + '/' + endpoint + "/Notify/" + ID.toString(QUuid::WithoutBraces);
}

} // namespace Brevant

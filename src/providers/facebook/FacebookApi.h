#pragma once

#include "accounts/web/OAuthJsonBase.h"
#include "providers/facebook/FacebookRecords.h"

namespace Brevant::Facebook {

/// Reads the signed-in user and their events; nothing is ever written. The token goes in every address, as the
/// service's next-page links already hold it.
class FacebookApi final : public OAuthJsonBase
{
public:
    FacebookApi(std::stop_token cancel, std::shared_ptr<IOAuthToken> token);

    /// A read that would go on longer fails.
    static constexpr int kMaxNextPages = 100;

    User GetCurrentUser() const;
    /// The events with that answer from `maxHistory` until two years ahead, each marked with the answer.
    std::vector<Event> GetEvents(DateTime maxHistory, RSVPstatus rsvpStatus) const;

private:
    /// Codes that mean the user has to sign in again are an `AccountAuthorizationException`.
    QString HandleProviderResponseErrorContent(const HttpException& error) const override;
};

} // namespace Brevant::Facebook

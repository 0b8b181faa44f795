#pragma once

#include "model/accounts/IAccount.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace Brevant {

/// Choices made when an account is connected. A provider that offers any derives its record from this.
struct IAccountOptions
{
    virtual ~IAccountOptions() = default;

    /// The stored form.
    virtual QString ToJson() const { return "{}"; }
};

/// One OAuth 2.0 sign-in. Make both calls on the same object: it holds the secrets that tie them together.
class IOAuth2Signin
{
public:
    virtual ~IOAuth2Signin() = default;

    virtual QString GetSignInUrl() = 0;
    /// Whether the address is the one to which the service sends the user back.
    virtual bool IsRedirect(const QString& url) const = 0;
    /// Looks at a page that the sign-in reached. None while that is not the last one; throws when the service or the
    /// user refused. Blocks on the network.
    virtual std::optional<OAuth2AccessToken> GetOAuthToken(std::stop_token cancel, const QString& url,
                                                           const QString& title) = 0;
};

/// Makes the accounts of one `AccountType`.
class IAccountFactory
{
public:
    virtual ~IAccountFactory() = default;

    virtual AccountAuthorizationMode AuthorizationMode() const = 0;
    /// Begins a sign-in. Only for the two OAuth modes.
    virtual std::shared_ptr<IOAuth2Signin> OAuth2Signin() const = 0;
    /// Connects to the service. The account lives in memory only until its `Init`.
    virtual std::shared_ptr<IAccount> Create(std::stop_token cancel, const AccountSecurityInfo& securityInfo,
                                             const IAccountOptions& options) const = 0;
    /// Throws when no such account is stored.
    virtual std::shared_ptr<IAccount> Load(const QUuid& accountID) const = 0;
};

} // namespace Brevant

#pragma once

#include "accounts/AccountFactoryProviderBase.h"

namespace Brevant {

struct CalDavKind;

/// Makes the accounts of one of the CalDAV kinds.
class CalDavAccountFactory final : public AccountFactoryProviderBase
{
public:
    /// Throws `ArgumentException` for a type that is not CalDAV.
    explicit CalDavAccountFactory(AccountType type);

    AccountAuthorizationMode AuthorizationMode() const override;
    std::shared_ptr<IOAuth2Signin> OAuth2Signin() const override;

private:
    std::shared_ptr<AccountProviderBase> New() const override;

    const CalDavKind* kind_;
};

} // namespace Brevant

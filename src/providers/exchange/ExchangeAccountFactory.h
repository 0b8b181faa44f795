#pragma once

#include "accounts/AccountFactoryProviderBase.h"

namespace Brevant {

/// Makes Exchange accounts, which sign in with a password.
class ExchangeAccountFactory final : public AccountFactoryProviderBase
{
public:
    AccountAuthorizationMode AuthorizationMode() const override { return AccountAuthorizationMode::Exchange; }

private:
    std::shared_ptr<AccountProviderBase> New() const override;
};

} // namespace Brevant

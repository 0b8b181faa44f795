#pragma once

#include "accounts/AccountFactoryProviderBase.h"

namespace Brevant {

/// Makes the calendar accounts of one of the types `MicrosoftGraph` and `Microsoft` (Outlook REST).
class MicrosoftAccountFactory final : public AccountFactoryProviderBase
{
public:
    explicit MicrosoftAccountFactory(AccountType type) : type_(type) {}

    AccountAuthorizationMode AuthorizationMode() const override { return AccountAuthorizationMode::OAuth; }
    std::shared_ptr<IOAuth2Signin> OAuth2Signin() const override;

private:
    std::shared_ptr<AccountProviderBase> New() const override;

    AccountType type_;
};

/// The same for task accounts, which have a sign-in of their own.
class MicrosoftTaskAccountFactory final : public TaskAccountFactoryProviderBase
{
public:
    explicit MicrosoftTaskAccountFactory(AccountType type) : type_(type) {}

    AccountAuthorizationMode AuthorizationMode() const override { return AccountAuthorizationMode::OAuth; }
    std::shared_ptr<IOAuth2Signin> OAuth2Signin() const override;

private:
    std::shared_ptr<TaskAccountProviderBase> New() const override;

    AccountType type_;
};

} // namespace Brevant

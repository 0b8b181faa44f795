#pragma once

#include "accounts/AccountFactoryProviderBase.h"

namespace Brevant {

/// Makes Google calendar accounts (`GMail`).
class GoogleAccountFactory final : public AccountFactoryProviderBase
{
public:
    AccountAuthorizationMode AuthorizationMode() const override { return AccountAuthorizationMode::OAuthSecure; }
    /// A fresh sign-in each time, so that no two share a code verifier.
    std::shared_ptr<IOAuth2Signin> OAuth2Signin() const override;

private:
    std::shared_ptr<AccountProviderBase> New() const override;
};

/// The same for task accounts, which have a sign-in of their own.
class GoogleTaskAccountFactory final : public TaskAccountFactoryProviderBase
{
public:
    AccountAuthorizationMode AuthorizationMode() const override { return AccountAuthorizationMode::OAuthSecure; }
    std::shared_ptr<IOAuth2Signin> OAuth2Signin() const override;

private:
    std::shared_ptr<TaskAccountProviderBase> New() const override;
};

} // namespace Brevant

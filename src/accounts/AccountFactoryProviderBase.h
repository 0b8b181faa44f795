/*
 * Builds accounts for a provider from the single hook `New`. `Create` and `Load` both start from
 * an empty account and hand it out only after the account's own method of that name has returned,
 * so an exception from either leaves the caller without a half-made account.
 */
#pragma once

#include "accounts/calendar/AccountProviderBase.h"
#include "accounts/tasks/TaskAccountProviderBase.h"
#include "common/errors/Exception.h"

namespace Brevant {

/// Creates and loads the accounts of a provider, which supplies `AuthorizationMode`, `New` and, when it signs in with
/// OAuth, `OAuth2Signin`.
template <class Account>
class AccountFactoryBase : public IAccountFactory
{
public:
    std::shared_ptr<IOAuth2Signin> OAuth2Signin() const override
    {
        // Asking is an error by default, so a provider without OAuth needs no override.
        throw InvalidOperationException("This kind of account does not sign in with OAuth.");
    }

    std::shared_ptr<IAccount> Create(std::stop_token cancel, const AccountSecurityInfo& securityInfo,
                                     const IAccountOptions& options) const final
    {
        auto account = New();
        account->Create(std::move(cancel), securityInfo, options);
        return account;
    }

    std::shared_ptr<IAccount> Load(const QUuid& accountID) const final
    {
        auto account = New();
        account->Load(accountID);
        return account;
    }

protected:
    // Has to give a fresh object on each call, since the callers fill it in place.
    virtual std::shared_ptr<Account> New() const = 0;
};

using AccountFactoryProviderBase = AccountFactoryBase<AccountProviderBase>;
using TaskAccountFactoryProviderBase = AccountFactoryBase<TaskAccountProviderBase>;

} // namespace Brevant

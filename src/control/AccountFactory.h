#pragma once

#include "model/accounts/IAccountFactory.h"
#include "model/accounts/ICalendarAccount.h"

#include <vector>

/// The one place where an `AccountType` becomes a provider. A type that has none throws `NotImplementedException`.
namespace Brevant::AccountFactory {

/// The kinds of account that the user can add, in the order in which they are offered.
std::vector<AccountType> GetOfferedAccountTypes();

AccountAuthorizationMode GetAuthorizationMode(AccountType type);
std::shared_ptr<IOAuth2Signin> GetOAuth2Signin(AccountType type);

/// Connects to the service. Nothing is stored until `BrevantApplication::AddNewAccount`.
std::shared_ptr<ICalendarAccount> CreateAccount(std::stop_token cancel, AccountType type,
                                                const AccountSecurityInfo& securityInfo,
                                                const IAccountOptions& options = {});
/// Loads a stored account.
std::shared_ptr<ICalendarAccount> GetAccount(AccountType type, const QUuid& accountID);

} // namespace Brevant::AccountFactory

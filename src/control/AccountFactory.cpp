#include "control/AccountFactory.h"

#include "common/errors/ExceptionCreator.h"
#include "common/settings/ApplicationSettings.h"
#include "providers/caldav/CalDavAccountFactory.h"
#include "providers/caldav/CalDavKind.h"
#include "providers/facebook/FacebookAccount.h"
#include "providers/google/GoogleAccountFactory.h"
#include "providers/microsoft/MicrosoftAccountFactory.h"
#include "providers/webcal/WebCalAccount.h"

namespace Brevant::AccountFactory {
namespace {

using enum AccountType;

std::unique_ptr<IAccountFactory> GetProviderFactory(AccountType type)
{
    if (CalDavKind::Find(type))
        return std::make_unique<CalDavAccountFactory>(type);
    switch (type) {
    case Facebook: return std::make_unique<Facebook::FacebookAccountFactory>();
    case Microsoft:
    case MicrosoftGraph: return std::make_unique<MicrosoftAccountFactory>(type);
    case GMail: return std::make_unique<GoogleAccountFactory>();
    case WebCal: return std::make_unique<WebCalAccountFactory>();
    default: throw ExceptionCreator::CreateNotImplementedException();
    }
}

} // namespace

std::vector<AccountType> GetOfferedAccountTypes()
{
    std::vector types{MicrosoftGraph, Exchange, GMail,      iCloud,    CalDAV,   WebCal,
                      Yahoo,          GMX,      MailboxOrg, Nextcloud, Synology, OwnCloud};
    if (ApplicationSettings::Instance().DebugIsOn()) {
        types.insert(types.begin() + 4, Facebook);
        types.push_back(Microsoft);
    }
    return types;
}

AccountAuthorizationMode GetAuthorizationMode(AccountType type)
{
    return GetProviderFactory(type)->AuthorizationMode();
}

std::shared_ptr<IOAuth2Signin> GetOAuth2Signin(AccountType type)
{
    return GetProviderFactory(type)->OAuth2Signin();
}

std::shared_ptr<ICalendarAccount> CreateAccount(std::stop_token cancel, AccountType type,
                                                const AccountSecurityInfo& securityInfo, const IAccountOptions& options)
{
    return std::dynamic_pointer_cast<ICalendarAccount>(GetProviderFactory(type)->Create(cancel, securityInfo, options));
}

std::shared_ptr<ICalendarAccount> GetAccount(AccountType type, const QUuid& accountID)
{
    return std::dynamic_pointer_cast<ICalendarAccount>(GetProviderFactory(type)->Load(accountID));
}

} // namespace Brevant::AccountFactory

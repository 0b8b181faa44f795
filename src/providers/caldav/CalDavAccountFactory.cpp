#include "providers/caldav/CalDavAccountFactory.h"

#include "providers/caldav/CalDavAccount.h"

namespace Brevant {

CalDavAccountFactory::CalDavAccountFactory(AccountType type) : kind_(CalDavKind::Find(type))
{
    if (!kind_)
        throw ArgumentException("Not a kind of CalDAV account: " + EnumName(type));
}

AccountAuthorizationMode CalDavAccountFactory::AuthorizationMode() const
{
    return kind_->AuthorizationMode;
}

std::shared_ptr<IOAuth2Signin> CalDavAccountFactory::OAuth2Signin() const
{
    if (!kind_->UsesOAuth())
        return AccountFactoryProviderBase::OAuth2Signin();
    return std::make_shared<OAuth2>(GoogleCalDavSignin());
}

std::shared_ptr<AccountProviderBase> CalDavAccountFactory::New() const
{
    return std::make_shared<CalDavAccount>(*kind_);
}

} // namespace Brevant

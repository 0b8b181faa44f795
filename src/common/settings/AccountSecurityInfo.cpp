/*
 * Tells the serializers which members of the account types are stored, under which key and through
 * which converter. Each call ties a key to a member, and the options chained to it apply to that
 * field alone.
 */
#include "common/settings/AccountSecurityInfo.h"

#include "common/serialization/Converters.h"

namespace Brevant {

void OAuth2AccessToken::Describe(FieldList<OAuth2AccessToken>& field)
{
    field("token_type", &OAuth2AccessToken::token_type).OmitEmpty();
    // Has no OmitEmpty, unlike the texts around it, so a lifetime of 0 is not marked to be left
    // out.
    field("expires_in", &OAuth2AccessToken::expires_in);
    field("scope", &OAuth2AccessToken::scope).OmitEmpty();
    field("access_token", &OAuth2AccessToken::access_token).OmitEmpty().With(EncryptedConverter());
    field("id_token", &OAuth2AccessToken::id_token).OmitEmpty().With(EncryptedConverter());
    field("refresh_token", &OAuth2AccessToken::refresh_token).OmitEmpty().With(EncryptedConverter());
    field("authentication_token", &OAuth2AccessToken::authentication_token).OmitEmpty().With(EncryptedConverter());
}

void AccountSecurityInfo::Describe(FieldList<AccountSecurityInfo>& field)
{
    // Data written under this key is found again only by the same spelling, so the key must not be
    // changed on its own.
    field("EMailAdress", &AccountSecurityInfo::EMailAdress).OmitEmpty();
    field("Domain", &AccountSecurityInfo::Domain).OmitEmpty();
    field("UserName", &AccountSecurityInfo::UserName).OmitEmpty();
    field("Password", &AccountSecurityInfo::Password).OmitEmpty().With(EncryptedConverter());
    field("AutoDiscover", &AccountSecurityInfo::AutoDiscover);
    field("ServerUrl", &AccountSecurityInfo::ServerUrl).OmitEmpty();
    field("AuthenticationMethod", &AccountSecurityInfo::AuthenticationMethod);
    field("OAuth2AccessToken", &AccountSecurityInfo::OAuth2AccessToken);
    field("AccountSecurityStatus", &AccountSecurityInfo::AccountSecurityStatus);
}

} // namespace Brevant

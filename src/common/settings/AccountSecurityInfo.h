#pragma once

#include "common/serialization/Fields.h"

#include <QString>
#include <optional>

namespace Brevant {

QUILLON_NAMED_ENUM(AuthenticationMethod, BASIC, KERB, KERBNTLM, NTLM, CERTIFICATE, NEGOTIATE, NEGO2)

/// The result of the last check of an account's credentials.
QUILLON_NAMED_ENUM(AccountSecurityStatus, Invalid, OK, UnableToDetermine)

/// The answer of an OAuth 2.0 token endpoint. A text that the service left out is empty. Written as
/// JSON, the tokens are encrypted.
struct OAuth2AccessToken
{
    QString token_type;
    /// In seconds.
    int expires_in = 0;
    QString scope;
    QString access_token;
    QString id_token;
    QString refresh_token;
    QString authentication_token;

    static void Describe(FieldList<OAuth2AccessToken>& field);
    bool operator==(const OAuth2AccessToken&) const = default;
};

/// What is needed to reach an account's service. Written as JSON, the password is encrypted and empty
/// texts are left out.
struct AccountSecurityInfo
{
    QString EMailAdress;
    QString Domain;
    QString UserName;
    QString Password;
    bool AutoDiscover = false;
    QString ServerUrl;
    Brevant::AuthenticationMethod AuthenticationMethod = AuthenticationMethod::BASIC;
    std::optional<Brevant::OAuth2AccessToken> OAuth2AccessToken;
    Brevant::AccountSecurityStatus AccountSecurityStatus = AccountSecurityStatus::Invalid;

    static void Describe(FieldList<AccountSecurityInfo>& field);
    bool operator==(const AccountSecurityInfo&) const = default;
};

} // namespace Brevant

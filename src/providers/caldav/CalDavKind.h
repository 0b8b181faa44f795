#pragma once

#include "accounts/web/OAuth2.h"
#include "model/items/AppointmentSupportedType.h"

#include <QUrl>

namespace Brevant {

/// What sets one kind of CalDAV account apart from the others.
struct CalDavKind
{
    /// An address that a deployment setting gives: its key, and the path under it.
    struct Endpoint
    {
        const char* Setting = nullptr;
        const char* Path = "";
    };

    Brevant::AccountType AccountType;
    AccountAuthorizationMode AuthorizationMode;
    /// What its calendars lack of all that CalDAV can do.
    AppointmentSupportedType Unsupported = AppointmentSupportedType::None;
    /// Without a setting, the user enters the address.
    Endpoint CalDav = {};
    /// Without a setting, there is no address book.
    Endpoint CardDav = {};

    /// Null for a type that is not CalDAV.
    static const CalDavKind* Find(Brevant::AccountType type);

    AppointmentSupportedType Supported() const;
    bool HasOptions() const
    {
        return AuthorizationMode == AccountAuthorizationMode::CaldavUsernamePasswordServerOptions;
    }
    bool UsesOAuth() const { return AuthorizationMode == AccountAuthorizationMode::OAuthSecure; }

    /// Where discovery starts. Both throw `AccountConnectionException` when there is no usable address.
    QUrl GetCalDavServerUrl(const AccountSecurityInfo& securityInfo) const;
    QUrl GetCardDavServerUrl() const;
};

/// The sign-in of the one kind that uses OAuth.
OAuth2Client GoogleCalDavSignin();

} // namespace Brevant

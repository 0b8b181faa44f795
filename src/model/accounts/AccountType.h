#pragma once

#include "common/serialization/EnumNames.h"

namespace Brevant {

/// The numbers are stored; the names make up text keys.
enum class AccountType {
    Exchange = 0,
    Live = 1,
    GMail = 2,
    Facebook = 3,
    Microsoft = 4,
    WebCal = 5,
    iCloud = 6,
    CalDAV = 7,
    Yahoo = 8,
    GoogleCalDav = 9,
    iCloudDevice = 10,
    Synology = 11,
    Nextcloud = 12,
    OwnCloud = 13,
    GMX = 14,
    MailboxOrg = 15,
    MicrosoftGraph = 16,
};
QUILLON_ENUM_NAMES(AccountType, Exchange, Live, GMail, Facebook, Microsoft, WebCal, iCloud, CalDAV, Yahoo, GoogleCalDav,
                   iCloudDevice, Synology, Nextcloud, OwnCloud, GMX, MailboxOrg, MicrosoftGraph)

/// What the user must enter to connect an account.
enum class AccountAuthorizationMode {
    Exchange = 0,
    OAuth = 1,
    WebCal = 2,
    OAuthSecure = 3,
    CaldavUsernamePassword = 4,
    CaldavUsernamePasswordServer = 5,
    CaldavUsernamePasswordServerOptions = 6,
};

} // namespace Brevant

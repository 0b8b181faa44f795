#pragma once

#include "accounts/web/OAuth2.h"

/// The four registrations at the Microsoft identity platform.
namespace Brevant::Microsoft {

/// Outlook's scopes are addresses on its host.
inline constexpr auto kOutlookHostSetting = "Microsoft/OutlookUrl";

OAuth2Client GraphCalendarSignIn();
OAuth2Client GraphTasksSignIn();
OAuth2Client OutlookCalendarSignIn();
OAuth2Client OutlookTasksSignIn();

/// The claims of an ID token.
struct OpenID
{
    QString Audience;
    QString Issuer;
    QString Name;
    QString ObjectId;
    QString PreferredUsername;
    QString Subject;
    QString TenantId;
    QString Version;

    static void Describe(FieldList<OpenID>& field);
};

/// None when the sign-in brought no ID token. Nothing is verified, so an account asks the service who its user is.
std::optional<OpenID> GetOpenID(const OAuth2AccessToken& token);

} // namespace Brevant::Microsoft

/*
 * Describes the Facebook sign-in, with the dialog and the final page under the same web address;
 * the email scope serves GetCurrentUser, and user_events serves GetEvents.
 */
#include "providers/facebook/OAuth2Facebook.h"

#include "platform/DeploymentSettings.h"

namespace Brevant::Facebook {

OAuth2Client OAuth2Facebook()
{
    return {.Flow = OAuth2Flow::Implicit,
            .SignInBaseUrl = DeploymentSettings::GetUrl(kWebUrlSetting, "/dialog/oauth"),
            .ClientIdSetting = "Facebook/AppId",
            // The implicit flow never sends it.
            .ClientSecretSetting = "Facebook/AppSecret",
            .RedirectUri = DeploymentSettings::GetUrl(kWebUrlSetting, "/connect/login_success.html"),
            .Scopes = {"email", "user_events"}};
}

} // namespace Brevant::Facebook

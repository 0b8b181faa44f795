#include "providers/google/rest/OAuth2Google.h"

#include "common/web/QuillonUrl.h"
#include "platform/DeploymentSettings.h"

namespace Brevant::Google {
namespace {

/// Scopes are addresses on the API's host.
QStringList Scopes(std::initializer_list<const char*> paths)
{
    QStringList scopes;
    for (const char* path : paths)
        scopes += DeploymentSettings::GetUrl("Google/ApiUrl", path);
    return scopes;
}

OAuth2Client Registration(const QString& clientIdKey, const QString& scheme, QStringList scopes)
{
    const QString host = DeploymentSettings::GetUrl("Google/SignInUrl");
    return {.Flow = OAuth2Flow::Pkce,
            .SignInBaseUrl = host + "/o/oauth2/auth",
            .GetAccessTokenUrl = host + "/o/oauth2/token",
            .ClientIdSetting = "Google/" + clientIdKey,
            .RedirectUri = scheme + ":/oauth2redirect",
            .Scopes = std::move(scopes),
            // Without it the first token comes without a refresh token.
            .ExtraSignInParameters = "&access_type=offline"};
}

} // namespace

OAuth2Client GoogleCalendarSignIn()
{
    return Registration("ClientId", OAuthProtocol::QuillonScheme(),
                        Scopes({"/auth/calendar", "/auth/userinfo.profile", "/auth/userinfo.email", "/auth/contacts"}));
}

OAuth2Client GoogleTasksSignIn()
{
    return Registration("TasksClientId", DeploymentSettings::Get("Google/TasksScheme"),
                        Scopes({"/auth/tasks", "/auth/userinfo.profile", "/auth/userinfo.email"}));
}

} // namespace Brevant::Google

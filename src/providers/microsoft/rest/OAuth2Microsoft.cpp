#include "providers/microsoft/rest/OAuth2Microsoft.h"

#include "common/web/JsonWebToken.h"
#include "common/web/QuillonUrl.h"
#include "platform/DeploymentSettings.h"

namespace Brevant::Microsoft {
namespace {

QStringList IdentityScopes()
{
    return {"openid", "email", "profile", "offline_access"};
}

QStringList OutlookScope(const QString& permission)
{
    return {DeploymentSettings::GetUrl(kOutlookHostSetting, '/' + permission)};
}

OAuth2Client Registration(const QString& clientIdKey, QStringList scopes)
{
    const QString endpoints = DeploymentSettings::GetUrl("Microsoft/SignInUrl", "/common/oauth2/v2.0");
    return {.SignInBaseUrl = endpoints + "/authorize",
            .GetAccessTokenUrl = endpoints + "/token",
            .ClientIdSetting = "Microsoft/" + clientIdKey,
            .Scopes = std::move(scopes),
            // A browser that is still signed in would otherwise connect the same user again.
            .ExtraSignInParameters = "&prompt=login"};
}

OAuth2Client ForGraph(OAuth2Client client)
{
    client.Flow = OAuth2Flow::Pkce;
    client.RedirectUri = OAuthProtocol::QuillonScheme() + "://oauth2redirect";
    return client;
}

OAuth2Client ForOutlook(OAuth2Client client)
{
    client.Flow = OAuth2Flow::Code;
    client.RedirectUri = "urn:ietf:wg:oauth:2.0:oob";
    client.ExtraSignInParameters.prepend("&response_mode=query");
    return client;
}

} // namespace

OAuth2Client GraphCalendarSignIn()
{
    const QStringList access{"Calendars.ReadWrite", "Calendars.ReadWrite.Shared", "Contacts.Read",
                             "Contacts.Read.Shared", "User.Read"};
    return ForGraph(Registration("GraphClientId", access + IdentityScopes()));
}

OAuth2Client GraphTasksSignIn()
{
    const QStringList access{"User.Read", "Tasks.ReadWrite", "Tasks.ReadWrite.Shared"};
    return ForGraph(Registration("GraphTasksClientId", IdentityScopes() + access));
}

OAuth2Client OutlookCalendarSignIn()
{
    const QStringList scopes = OutlookScope("Calendars.ReadWrite") + OutlookScope("Contacts.Read") + IdentityScopes();
    return ForOutlook(Registration("OutlookClientId", scopes));
}

OAuth2Client OutlookTasksSignIn()
{
    const QStringList scopes = OutlookScope("Contacts.Read") + IdentityScopes() + OutlookScope("Tasks.ReadWrite");
    return ForOutlook(Registration("OutlookTasksClientId", scopes));
}

void OpenID::Describe(FieldList<OpenID>& field)
{
    field("aud", &OpenID::Audience);
    field("iss", &OpenID::Issuer);
    field("name", &OpenID::Name);
    field("oid", &OpenID::ObjectId);
    field("preferred_username", &OpenID::PreferredUsername);
    field("sub", &OpenID::Subject);
    field("tid", &OpenID::TenantId);
    field("ver", &OpenID::Version);
}

std::optional<OpenID> GetOpenID(const OAuth2AccessToken& token)
{
    const auto idToken = JsonWebToken<OpenID>::Create(token.id_token);
    return idToken ? std::optional(idToken->PayLoad) : std::nullopt;
}

} // namespace Brevant::Microsoft

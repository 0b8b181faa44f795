#include "providers/caldav/CalDavKind.h"

#include "accounts/AccountExceptions.h"
#include "common/text/Localizer.h"
#include "platform/DeploymentSettings.h"

#include <algorithm>

namespace Brevant {
namespace {

using enum AccountAuthorizationMode;
using enum AppointmentSupportedType;

constexpr auto kEverything = Edit | Delete | Subject | StartEndDateTime | WholeDay | CategoryColor | RecurrencePattern |
                             Location | Reminder | Description | RecurrencePatternMultipleYears | Invitees | Respond |
                             MeetingUrl | Emoji;

constexpr CalDavKind kKinds[] = {
    {AccountType::CalDAV, CaldavUsernamePasswordServerOptions},
    {AccountType::Nextcloud, CaldavUsernamePasswordServer, Invitees},
    {AccountType::OwnCloud, CaldavUsernamePasswordServer, Invitees},
    {AccountType::Synology, CaldavUsernamePasswordServer, Invitees},
    {AccountType::iCloud, CaldavUsernamePassword, None, {"CalDav/ICloudUrl", "/"}, {"CalDav/ICloudContactsUrl", "/"}},
    {AccountType::GoogleCalDav,
     OAuthSecure,
     None,
     {"CalDav/GoogleUrl", "/caldav/v2/"},
     {"CalDav/GoogleContactsUrl", "/.well-known/carddav"}},
    {AccountType::Yahoo, CaldavUsernamePassword, Invitees | Emoji, {"CalDav/YahooUrl", "/dav/"}},
    {AccountType::GMX, CaldavUsernamePassword, None, {"CalDav/GmxUrl."}},
    {AccountType::MailboxOrg,
     CaldavUsernamePassword,
     None,
     {"CalDav/MailboxOrgUrl"},
     {"CalDav/MailboxOrgUrl", "/carddav"}},
};

QUrl WebAddress(const QString& text)
{
    const QUrl url(text.trimmed());
    if (url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        throw AccountConnectionException(Localizer::GetString("InvalidCalDavAddress"));
    return url;
}

/// The user name only picks one of the configured hosts, so no name can send the password elsewhere.
QUrl GmxAddress(const QString& settingPrefix, const QString& userName)
{
    const QString domain = userName.section(u'.', -1).toLower();
    const QString host = DeploymentSettings::GetUrl(settingPrefix + (domain == "de" ? "net" : domain));
    if (host.isEmpty())
        throw AccountConnectionException(Localizer::GetString("InvalidGmxUserName"));
    return WebAddress(host + u'/' + QUrl::toPercentEncoding(userName, "@"));
}

} // namespace

const CalDavKind* CalDavKind::Find(Brevant::AccountType type)
{
    const auto found = std::ranges::find(kKinds, type, &CalDavKind::AccountType);
    return found == std::end(kKinds) ? nullptr : found;
}

AppointmentSupportedType CalDavKind::Supported() const
{
    return Unset(kEverything, Unsupported);
}

QUrl CalDavKind::GetCalDavServerUrl(const AccountSecurityInfo& securityInfo) const
{
    if (AccountType == Brevant::AccountType::GMX)
        return GmxAddress(CalDav.Setting, securityInfo.UserName);
    return WebAddress(CalDav.Setting ? DeploymentSettings::GetUrl(CalDav.Setting, CalDav.Path)
                                     : securityInfo.ServerUrl);
}

QUrl CalDavKind::GetCardDavServerUrl() const
{
    return WebAddress(DeploymentSettings::GetUrl(CardDav.Setting, CardDav.Path));
}

OAuth2Client GoogleCalDavSignin()
{
    const QString host = DeploymentSettings::GetUrl("CalDav/GoogleSignInUrl");
    OAuth2Client client;
    client.Flow = OAuth2Flow::Code;
    client.SignInBaseUrl = host + "/o/oauth2/auth";
    client.GetAccessTokenUrl = host + "/o/oauth2/token";
    client.ClientIdSetting = "CalDav/GoogleClientId";
    client.RedirectUri = DeploymentSettings::Get("OAuth/QuillonScheme") + ":/oauth2redirect";
    client.Scopes = DeploymentSettings::Get("CalDav/GoogleScopes").split(u' ', Qt::SkipEmptyParts);
    client.ExtraSignInParameters = "&access_type=offline";
    return client;
}

} // namespace Brevant

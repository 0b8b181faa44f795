#include "accounts/web/OAuth2.h"

#include "accounts/AccountExceptions.h"
#include "common/http/JsonHttpWebRequest.h"
#include "common/logging/Logger.h"
#include "common/serialization/JsonUtility.h"
#include "common/text/Localizer.h"
#include "common/web/UrlParam.h"
#include "platform/DeploymentSettings.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrl>
#include <array>

namespace Brevant {
namespace {

using Parameters = std::initializer_list<std::pair<const char*, QString>>;

/// A query or form body. Parameters without a value are left out.
QString Encode(Parameters parameters)
{
    QStringList pairs;
    for (const auto& [name, value] : parameters) {
        if (!value.isEmpty())
            pairs += QString(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return pairs.join('&');
}

QString ToBase64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString GenerateRandomString()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return ToBase64Url(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words));
}

QString ChallengeOf(const QString& codeVerifier)
{
    return ToBase64Url(QCryptographicHash::hash(codeVerifier.toLatin1(), QCryptographicHash::Sha256));
}

/// The address without query and fragment. Services add a slash to a redirect that has no path.
QUrl PageOf(const QString& url)
{
    QUrl page = QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (page.path() == "/")
        page.setPath({});
    return page;
}

/// A token endpoint's answer. Its texts are as the service wrote them, unlike those of a stored token.
struct TokenResponse : OAuth2AccessToken
{
    static void Describe(FieldList<TokenResponse>& field)
    {
        field("token_type", &TokenResponse::token_type);
        field("expires_in", &TokenResponse::expires_in);
        field("scope", &TokenResponse::scope);
        field("access_token", &TokenResponse::access_token);
        field("id_token", &TokenResponse::id_token);
        field("refresh_token", &TokenResponse::refresh_token);
        field("authentication_token", &TokenResponse::authentication_token);
    }
};

OAuth2AccessToken RequestToken(std::stop_token cancel, const QString& url, Parameters form)
{
    return JsonUtility::DecodeJson<TokenResponse>(JsonHttpWebRequest::Execute(
        std::move(cancel), url, HttpMethod::Post, "application/x-www-form-urlencoded", Encode(form)));
}

OAuth2AccessToken Merged(OAuth2AccessToken token, const OAuth2AccessToken& answer)
{
    using Token = OAuth2AccessToken;
    for (const auto text : {&Token::token_type, &Token::scope, &Token::access_token, &Token::id_token,
                            &Token::refresh_token, &Token::authentication_token}) {
        if (!(answer.*text).isEmpty())
            token.*text = answer.*text;
    }
    if (answer.expires_in != 0)
        token.expires_in = answer.expires_in;
    return token;
}

} // namespace

OAuth2::OAuth2(OAuth2Client client, OAuth2AccessToken token, OnTokenRefreshDelegate onTokenRefresh)
    : client_(std::move(client)), onTokenRefresh_(std::move(onTokenRefresh)), token_(std::move(token))
{
}

QString OAuth2::GetSignInUrl()
{
    const QString clientId = ClientId();
    const bool usesPkce = client_.Flow == OAuth2Flow::Pkce;

    const std::lock_guard lock(mutex_);
    state_ = GenerateRandomString();
    codeVerifier_ = usesPkce ? GenerateRandomString() : QString();
    const QString query = Encode({
        {"client_id", clientId},
        {"scope", client_.Scopes.join(' ')},
        {"response_type", client_.Flow == OAuth2Flow::Implicit ? "token" : "code"},
        {"redirect_uri", client_.RedirectUri},
        {"code_challenge_method", usesPkce ? "S256" : ""},
        {"code_challenge", usesPkce ? ChallengeOf(codeVerifier_) : ""},
        {"state", state_},
    });
    return client_.SignInBaseUrl + '?' + query + client_.ExtraSignInParameters;
}

bool OAuth2::IsRedirect(const QString& url) const
{
    const QUrl page = PageOf(url);
    return page.isValid() && page == PageOf(client_.RedirectUri);
}

std::optional<OAuth2AccessToken> OAuth2::GetOAuthToken(std::stop_token cancel, const QString& url, const QString&)
{
    if (!IsRedirect(url))
        return std::nullopt;

    const UrlParam parameters(url);
    const auto valueOf = [&](const char* name) { return parameters.Get(name).value_or(QString()); };
    const bool isImplicit = client_.Flow == OAuth2Flow::Implicit;
    const QString grant = valueOf(isImplicit ? "access_token" : "code");
    if (grant.isEmpty()) {
        if (parameters.Contains("error"))
            throw AccountOAuthConnectException(valueOf("error_description"), valueOf("error"));
        return std::nullopt;
    }

    const QString codeVerifier = CodeVerifierOf(valueOf("state"));
    OAuth2AccessToken token;
    if (isImplicit) {
        token = {.expires_in = valueOf("expires_in").toInt(), .access_token = grant};
        Logger::LogDebug(Module::Account, QString("Access token received, expires in: %1").arg(token.expires_in));
    } else {
        Logger::LogDebug(Module::Account, "Authorization code received");
        token = GetAccessToken(std::move(cancel), grant, codeVerifier);
    }
    SetToken(token);
    return token;
}

QString OAuth2::GetAccessTokenString() const
{
    return Token().access_token;
}

bool OAuth2::HasRefreshToken() const
{
    return !Token().refresh_token.isEmpty();
}

void OAuth2::RefreshAccessToken(std::stop_token cancel)
{
    const OAuth2AccessToken previous = Token();
    const OAuth2AccessToken answer = RequestToken(std::move(cancel), client_.GetAccessTokenUrl,
                                                  {
                                                      {"client_id", ClientId()},
                                                      {"client_secret", ClientSecret()},
                                                      {"refresh_token", previous.refresh_token},
                                                      {"grant_type", "refresh_token"},
                                                  });
    const OAuth2AccessToken refreshed = Merged(previous, answer);
    SetToken(refreshed);
    if (onTokenRefresh_)
        onTokenRefresh_(previous, refreshed);
}

QString OAuth2::ClientId() const
{
    const QString clientId = DeploymentSettings::Get(client_.ClientIdSetting);
    if (clientId.isEmpty()) {
        throw AccountOAuthConnectException(
            Localizer::GetString("OAuthClientIdMissing", client_.ClientIdSetting.section('/', 1),
                                 client_.ClientIdSetting.section('/', 0, 0), DeploymentSettings::UserFilePath()));
    }
    return clientId;
}

QString OAuth2::ClientSecret() const
{
    return client_.ClientSecretSetting.isEmpty() ? QString() : DeploymentSettings::Get(client_.ClientSecretSetting);
}

QString OAuth2::CodeVerifierOf(const QString& returnedState) const
{
    const std::lock_guard lock(mutex_);
    if (state_.isEmpty() || returnedState != state_)
        throw Exception("Invalid state");
    return codeVerifier_;
}

OAuth2AccessToken OAuth2::GetAccessToken(std::stop_token cancel, const QString& code, const QString& codeVerifier) const
{
    const QString clientSecret = ClientSecret();
    return RequestToken(std::move(cancel), client_.GetAccessTokenUrl,
                        {
                            {"client_id", ClientId()},
                            {"redirect_uri", client_.RedirectUri},
                            {"client_secret", clientSecret},
                            {"code", code},
                            {"grant_type", "authorization_code"},
                            {"scope", clientSecret.isEmpty() ? client_.Scopes.join(' ') : ""},
                            {"code_verifier", codeVerifier},
                        });
}

OAuth2AccessToken OAuth2::Token() const
{
    const std::lock_guard lock(mutex_);
    return token_;
}

void OAuth2::SetToken(const OAuth2AccessToken& token)
{
    const std::lock_guard lock(mutex_);
    token_ = token;
}

void RefreshRefusedToken(std::stop_token cancel, IOAuthToken& token)
{
    try {
        token.RefreshAccessToken(std::move(cancel));
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        throw AccountAuthorizationException(AccountAuthorizationErrorCode::TokenInvalid, error.what(),
                                            std::current_exception());
    }
}

} // namespace Brevant

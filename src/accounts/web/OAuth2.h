#pragma once

#include "model/accounts/IAccountFactory.h"

#include <QStringList>
#include <functional>
#include <mutex>

namespace Brevant {

enum class OAuth2Flow {
    /// The redirect brings a code, which is exchanged for the token (RFC 6749, 4.1).
    Code,
    /// The same, proving that the exchange comes from whoever began the sign-in (RFC 7636).
    Pkce,
    /// The redirect brings the token itself, which cannot be refreshed (RFC 6749, 4.2).
    Implicit,
};

/// How the application signs in at one service.
struct OAuth2Client
{
    OAuth2Flow Flow = OAuth2Flow::Pkce;
    QString SignInBaseUrl;
    QString GetAccessTokenUrl;
    /// The keys ("Section/Key") of the deployment settings that hold the client id and, if there is one, the secret.
    QString ClientIdSetting;
    QString ClientSecretSetting;
    QString RedirectUri;
    QStringList Scopes;
    /// Ends the sign-in address, as in "&prompt=login".
    QString ExtraSignInParameters;
};

/// Where requests get their access token.
class IOAuthToken
{
public:
    virtual ~IOAuthToken() = default;

    virtual QString GetAccessTokenString() const = 0;
    virtual bool HasRefreshToken() const = 0;
    /// Call it when the service answers 401, never on a timer.
    virtual void RefreshAccessToken(std::stop_token cancel) = 0;
};

/// OAuth 2.0 for every service: one sign-in, or the holder of an account's token. Safe on any thread.
class OAuth2 final : public IOAuth2Signin, public IOAuthToken
{
public:
    using OnTokenRefreshDelegate =
        std::function<void(const OAuth2AccessToken& previous, const OAuth2AccessToken& refreshed)>;

    explicit OAuth2(OAuth2Client client, OAuth2AccessToken token = {}, OnTokenRefreshDelegate onTokenRefresh = {});

    /// Only the newest address can complete the sign-in. Without a client id it throws an
    /// `AccountOAuthConnectException` that tells the user which setting to fill.
    QString GetSignInUrl() override;
    bool IsRedirect(const QString& url) const override;
    /// Ignores every address but the redirect, and throws "Invalid state" for one that belongs to another sign-in.
    std::optional<OAuth2AccessToken> GetOAuthToken(std::stop_token cancel, const QString& url,
                                                   const QString& title) override;

    QString GetAccessTokenString() const override;
    bool HasRefreshToken() const override;
    /// Keeps whatever the answer leaves out, such as the refresh token.
    void RefreshAccessToken(std::stop_token cancel) override;

private:
    QString ClientId() const;
    QString ClientSecret() const;
    /// Throws unless the state is that of the newest sign-in.
    QString CodeVerifierOf(const QString& returnedState) const;
    OAuth2AccessToken GetAccessToken(std::stop_token cancel, const QString& code, const QString& codeVerifier) const;
    OAuth2AccessToken Token() const;
    void SetToken(const OAuth2AccessToken& token);

    const OAuth2Client client_;
    const OnTokenRefreshDelegate onTokenRefresh_;

    mutable std::mutex mutex_;
    OAuth2AccessToken token_;
    QString state_;
    QString codeVerifier_;
};

/// Refreshes a token that the service has refused. A failure is an `AccountAuthorizationException` (`TokenInvalid`).
void RefreshRefusedToken(std::stop_token cancel, IOAuthToken& token);

} // namespace Brevant

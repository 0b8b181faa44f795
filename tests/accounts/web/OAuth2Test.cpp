/*
 * Tests the sign-in client in its code, PKCE and implicit flows, and the refresh of a token. A
 * test asks for the sign-in URL, picks the state out of it, builds the redirect a browser would
 * arrive at and hands that to GetOAuthToken. A loopback server plays the token endpoint, so the
 * form that was sent can be compared, or shown never to have been sent. The URL has to be
 * requested first, since a redirect with a code or token is accepted only with the state of the
 * latest one.
 */
#include "accounts/web/OAuth2.h"

#include "accounts/AccountExceptions.h"
#include "accounts/StoreFixture.h"
#include "common/web/UrlParam.h"
#include "support/http/LoopbackServer.h"

#include <QCryptographicHash>

namespace Brevant {
namespace {

class OAuth2Test : public testing::Test
{
protected:
    OAuth2Test() { Home.SetDeploymentSetting("Test/ClientId", "the client"); }

    // The two Test names are keys of deployment settings, not values. The fixture sets only the
    // ID, so a client has no secret unless the test sets one.
    OAuth2Client Client(OAuth2Flow flow, const QString& redirectUri = "app:/redirect") const
    {
        return {flow,
                "https://example.org/auth",
                Server.Url("/token"),
                "Test/ClientId",
                "Test/ClientSecret",
                redirectUri,
                {"read", "https://example.org/write"},
                "&prompt=login"};
    }

    static QString StateOf(const QString& signInUrl) { return UrlParam(signInUrl).Get("state").value(); }

    TemporaryHome Home;
    // Read by the server's handler at each request, so a test can change the answer beforehand. It
    // is declared before Server and so outlives it.
    QString Answer = R"({"access_token":"access","refresh_token":"refresh","expires_in":3600})";
    LoopbackServer Server{[this](const HttpRequest&) { return HttpResponse::Json(Answer); }};
};

TEST_F(OAuth2Test, PkceProvesTheExchange)
{
    OAuth2 signIn(Client(OAuth2Flow::Pkce));
    const QString url = signIn.GetSignInUrl();
    // The two groups capture the challenge and the state. Each has 43 characters, which is what 32
    // bytes take in unpadded URL-safe Base64.
    const auto parts = QRegularExpression(R"(^https://example.org/auth\?client_id=the%20client)"
                                          "&scope=read%20https%3A%2F%2Fexample.org%2Fwrite&response_type=code"
                                          "&redirect_uri=app%3A%2Fredirect&code_challenge_method=S256"
                                          R"(&code_challenge=([\w-]{43})&state=([\w-]{43})&prompt=login$)")
                           .match(url);
    ASSERT_TRUE(parts.hasMatch()) << url.toStdString();

    // A code counts even when an error parameter stands beside it. The code is escaped here and
    // must arrive at the server as a&b=c.
    const auto token = signIn.GetOAuthToken({}, "app:/redirect?error=x&code=a%26b%3Dc&state=" + parts.captured(2), {});

    EXPECT_EQ(token, (OAuth2AccessToken{.expires_in = 3600, .access_token = "access", .refresh_token = "refresh"}));
    const HttpRequest exchange = Server.Requests().at(0);
    EXPECT_EQ(exchange.Form("code"), "a&b=c");
    EXPECT_EQ(exchange.Form("grant_type"), "authorization_code");
    EXPECT_EQ(exchange.Form("redirect_uri"), "app:/redirect");
    EXPECT_EQ(exchange.Form("scope"), "read https://example.org/write");
    EXPECT_FALSE(exchange.Form("client_secret"));
    // The server may be sent the verifier only now; the sign-in URL showed no more than its
    // SHA-256 hash, and the two must belong together.
    EXPECT_EQ(QCryptographicHash::hash(exchange.Form("code_verifier")->toLatin1(), QCryptographicHash::Sha256),
              QByteArray::fromBase64(parts.captured(1).toLatin1(), QByteArray::Base64UrlEncoding));
}

TEST_F(OAuth2Test, AClientWithASecretSendsItInsteadOfTheScopes)
{
    Home.SetDeploymentSetting("Test/ClientSecret", "hush");
    OAuth2 signIn(Client(OAuth2Flow::Code, "urn:ietf:wg:oauth:2.0:oob"));
    const QString url = signIn.GetSignInUrl();

    EXPECT_TRUE(signIn.GetOAuthToken({}, "urn:ietf:wg:oauth:2.0:oob?code=c&state=" + StateOf(url), {}));

    EXPECT_FALSE(url.contains("code_challenge"));
    // The whole body is compared, which also proves that no scope and no code verifier are sent.
    EXPECT_EQ(Server.Requests().at(0).Text(), "client_id=the%20client&redirect_uri=urn%3Aietf%3Awg%3Aoauth%3A2.0%3Aoob"
                                              "&client_secret=hush&code=c&grant_type=authorization_code");
}

TEST_F(OAuth2Test, TheImplicitFlowTakesTheTokenFromTheRedirect)
{
    OAuth2 signIn(Client(OAuth2Flow::Implicit, "https://example.org/done.html"));
    const QString url = signIn.GetSignInUrl();
    // The lifetime is deliberately not a number. It is left unset in the resulting token and does
    // not spoil the sign-in.
    const QString parameters = "#access_token=t&expires_in=soon&state=" + StateOf(url);

    EXPECT_TRUE(url.contains("response_type=token"));
    // A URL that is not the redirect yields no token and no exception. It does not use up the
    // state either, as the same parameters succeed on the right host just after.
    EXPECT_FALSE(signIn.GetOAuthToken({}, "https://other.example.org/done.html" + parameters, {}));
    EXPECT_EQ(signIn.GetOAuthToken({}, "https://example.org/done.html" + parameters, {}),
              OAuth2AccessToken{.access_token = "t"});
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(OAuth2Test, OnlyTheNewestSignInCanComplete)
{
    for (const OAuth2Flow flow : {OAuth2Flow::Code, OAuth2Flow::Pkce, OAuth2Flow::Implicit}) {
        OAuth2 signIn(Client(flow));
        // The redirect carries both a code and an access token, so the same text suits all three
        // flows and the state alone decides.
        const auto complete = [&](const QString& rest) {
            signIn.GetOAuthToken({}, "app:/redirect?code=c&access_token=t" + rest, {});
        };
        // No sign-in has begun, so there is no state to compare with. A missing one must not pass
        // as equal to it.
        EXPECT_THAT([&] { complete(""); }, ThrowsWith("Invalid state"));
        const QString older = StateOf(signIn.GetSignInUrl());
        // Asking for a second URL replaces the state, which makes the older one worthless.
        signIn.GetSignInUrl();
        EXPECT_THAT([&] { complete("&state=" + older); }, ThrowsWith("Invalid state"));
        EXPECT_THAT([&] { complete(""); }, ThrowsWith("Invalid state"));
    }
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(OAuth2Test, TheRedirectIsKnownBySchemeHostAndPath)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"app:/redirect", "app:/redirect?code=1", true},
        {"app:/redirect", "app:/redirected?code=1", false},
        {"app://redirect", "APP://redirect/?code=1#", true},
        {"urn:ietf:wg:oauth:2.0:oob", "urn:ietf:wg:oauth:2.0:oob?code=1", true},
        {"https://example.org/done", "https://example.org/done#access_token=1", true},
        {"https://example.org/done", "http://example.org/done", false},
        {"https://example.org/done", "https://example.org:8443/done", false},
        {"https://example.org/done", "https://example.org@evil.example/done", false},
        {"https://example.org/done", "https://evil.example/?next=https://example.org/done", false},
    };
    for (const auto& [redirectUri, url, matches] : cases)
        EXPECT_EQ(OAuth2(Client(OAuth2Flow::Code, redirectUri)).IsRedirect(url), matches) << url;
}

TEST_F(OAuth2Test, RefusalsAndMissingSettingsAreExplained)
{
    using testing::StrEq, testing::ThrowsMessage;
    OAuth2 signIn(Client(OAuth2Flow::Pkce));
    // A refusal is reported even though the redirect has no state. Nothing follows the colon
    // because the redirect gives no further description.
    EXPECT_THAT([&] { signIn.GetOAuthToken({}, "app:/redirect?error=access_denied", {}); },
                ThrowsMessage<AccountOAuthConnectException>(StrEq("access_denied: ")));
    // With neither a code nor an error the redirect is no answer yet, so there is no token and no
    // exception.
    EXPECT_FALSE(signIn.GetOAuthToken({}, "app:/redirect", {}));

    // The client was built while the ID was still set. The failure shows that the setting is read
    // when the URL is made, and the message splits its key into section and name.
    Home.SetDeploymentSetting("Test/ClientId", "");
    EXPECT_THAT([&] { signIn.GetSignInUrl(); },
                ThrowsWith<AccountOAuthConnectException>(R"("ClientId" under [Test] in /)"));
}

TEST_F(OAuth2Test, ARefreshKeepsWhatTheAnswerLeavesOut)
{
    // The refresh token and lifetime are absent and the scope is null. All three must be kept from
    // the old token.
    Answer = R"({"access_token":"new","scope":null})";
    OAuth2AccessToken reported;
    // The callback receives the merged token and not the bare answer, so a holder that stores it
    // does not lose the refresh token.
    OAuth2 holder(Client(OAuth2Flow::Pkce),
                  {.expires_in = 60, .scope = "read", .access_token = "old", .refresh_token = "r/+"},
                  [&](const auto&, const OAuth2AccessToken& refreshed) { reported = refreshed; });

    holder.RefreshAccessToken({});

    // The slash and the plus must be escaped, as a bare plus in a form would be read as a space.
    EXPECT_EQ(Server.Requests().at(0).Text(), "client_id=the%20client&refresh_token=r%2F%2B&grant_type=refresh_token");
    EXPECT_EQ(holder.GetAccessTokenString(), "new");
    EXPECT_EQ(reported,
              (OAuth2AccessToken{.expires_in = 60, .scope = "read", .access_token = "new", .refresh_token = "r/+"}));
}

} // namespace
} // namespace Brevant

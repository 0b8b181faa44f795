#include "FacebookFixture.h"
#include "accounts/AccountExceptions.h"
#include "common/web/UrlParam.h"

namespace Brevant {
namespace {

class SignInTest : public FacebookFixture
{
protected:
    /// The token that the sign-in takes from this address, after the parameters of a fresh sign-in page.
    std::optional<OAuth2AccessToken> Redirected(const QString& parameters, const QString& page = {})
    {
        const QString url = signIn_->GetSignInUrl();
        const QString state = UrlParam(url).Get("state").value();
        return signIn_->GetOAuthToken({}, (page.isEmpty() ? Redirect() : page) + parameters + "&state=" + state, {});
    }

    QString Redirect() const { return Service.Url("/web/connect/login_success.html"); }

private:
    std::shared_ptr<IOAuth2Signin> signIn_ = Facebook::FacebookAccountFactory().OAuth2Signin();
};

TEST_F(SignInTest, AsksForTheTokenItselfWithARedirectToTheServicesOwnPage)
{
    Home.SetDeploymentSetting("Facebook/AppSecret", "hush");
    const QString url = Facebook::FacebookAccountFactory().OAuth2Signin()->GetSignInUrl();
    const UrlParam query(url);

    EXPECT_TRUE(url.startsWith(Service.Url("/web/dialog/oauth?client_id=app-1&"))) << url.toStdString();
    EXPECT_EQ(query.Get("scope"), "email user_events");
    EXPECT_EQ(query.Get("response_type"), "token");
    EXPECT_EQ(query.Get("redirect_uri"), Redirect());
    EXPECT_EQ(query.Get("state").value_or("").size(), 43);
    EXPECT_FALSE(url.contains("hush"));
    EXPECT_FALSE(query.Contains("code_challenge"));
    EXPECT_EQ(Facebook::FacebookAccountFactory().AuthorizationMode(), AccountAuthorizationMode::OAuth);
}

TEST_F(SignInTest, TakesTheTokenAndItsLifetimeFromTheRedirect)
{
    const std::pair<const char*, int> cases[] = {
        {"#access_token=EAAB1&expires_in=5183944", 5183944},
        {"#access_token=EAAB1", 0},
        {"#access_token=EAAB1&expires_in=soon", 0},
        {"#access_token=EAAB1&expires_in=60&error=access_denied", 60},
    };
    for (const auto& [parameters, lifetime] : cases) {
        EXPECT_EQ(Redirected(parameters), (OAuth2AccessToken{.expires_in = lifetime, .access_token = "EAAB1"}))
            << parameters;
    }
    EXPECT_FALSE(Home.LogLines().join('\n').contains("EAAB1"));
    EXPECT_THAT(Service.TakeRequests(), IsEmpty());
}

TEST_F(SignInTest, ARefusalIsReportedAndAnyOtherPageIgnored)
{
    try {
        Redirected("?error=access_denied&error_reason=user_denied");
        ADD_FAILURE() << "no error";
    } catch (const AccountOAuthConnectException& error) {
        EXPECT_EQ(error.Message(), "access_denied: ");
    }
    EXPECT_EQ(Redirected("#expires_in=60"), std::nullopt);
    EXPECT_EQ(Redirected("#access_token=EAAB1", Service.Url("/web/dialog/oauth")), std::nullopt);
    EXPECT_EQ(Redirected("#access_token=EAAB1", "https://evil.example/connect/login_success.html"), std::nullopt);
}

TEST_F(SignInTest, AForeignStateIsRefused)
{
    const auto signIn = Facebook::FacebookAccountFactory().OAuth2Signin();
    signIn->GetSignInUrl();
    EXPECT_THROW(signIn->GetOAuthToken({}, Redirect() + "#access_token=EAAB1&state=forged", {}), Exception);
}

} // namespace
} // namespace Brevant

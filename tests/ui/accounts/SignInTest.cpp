#include "AccountDialogTest.h"
#include "common/async/Worker.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/web/QuillonUrl.h"
#include "platform/DeploymentSettings.h"
#include "support/dav/DavServer.h"
#include "support/microsoft/MicrosoftService.h"
#include "ui/accounts/choose/ChooseAccountTypeDialog.h"
#include "ui/accounts/signin/ConnectOAuthAccountDialog.h"

#include <QUrlQuery>

namespace Brevant {
namespace {

using testing::IsEmpty;

constexpr auto kCode = "c0de-s3cret";

/// The real web view against a sign-in page that is one large button.
class SignIn : public AccountDialogTest
{
protected:
    SignIn()
    {
        // Chromium's sandbox refuses to run as root, or without user namespaces.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        ApplicationSettings::Instance().DebugIsOn.Set(true);
    }

    void UseLoginPages(const QString& hostSetting, const QString& clientIdSetting)
    {
        home.SetDeploymentSetting(hostSetting, login.Url());
        home.SetDeploymentSetting(clientIdSetting, "client");
    }

    void WaitForPage()
    {
        ASSERT_TRUE(window.Shows("127.0.0.1"));
        ASSERT_TRUE(window.Hides("progressRing"));
    }

    /// A page that has loaded may not take clicks yet.
    void Consent()
    {
        WaitForPage();
        const auto before = RequestsFor("/consent").size();
        const auto hasConsented = [&] { return RequestsFor("/consent").size() > before; };
        for (int attempt = 0; attempt < 10 && !WaitUntil(hasConsented, attempt == 0 ? 0 : 2000); ++attempt)
            window.Click("webViewOAuth");
    }

    std::vector<HttpRequest> RequestsFor(const QString& pathEnd) const
    {
        auto requests = login.Requests();
        std::erase_if(requests, [&](const HttpRequest& request) { return !request.Path().endsWith(pathEnd); });
        return requests;
    }

    static ConnectOAuthAccountDialog& Dialog()
    {
        return *Fennick::ScreenHost::Current()->findChild<ConnectOAuthAccountDialog*>();
    }

    void ExpectNothingHolds(const QString& secret)
    {
        QStringList texts = home.LogLines() + window.Texts();
        for (const Report& report : home.ErrorReports())
            texts << report.Name << report.Details << QString::fromStdString(testing::PrintToString(report.Properties));
        EXPECT_THAT(texts.filter(secret), IsEmpty());
    }

    std::atomic<bool> stalls = false;
    std::atomic<const char*> answer = "code=c0de-s3cret";
    LoopbackServer login{std::bind_front(&SignIn::Serve, this)};

private:
    HttpResponse Serve(const HttpRequest& request)
    {
        if (stalls)
            return HttpResponse::Stall();
        if (request.Path().endsWith("/token"))
            return HttpResponse::Json(R"({"access_token": "access-1", "refresh_token": "refresh-1"})");
        if (request.Path() == "/consent") {
            return HttpResponse::Redirect(request.Query("redirect_uri").value() + '?' + answer.load() +
                                          "&state=" + request.Query("state").value());
        }
        // The page's own address holds a code, which is not the redirect's and must be ignored.
        if (!request.Query("code"))
            return HttpResponse::Redirect(request.Target + "&code=decoy");
        HttpResponse page = HttpResponse::Text(
            QString("<form method=post action='/consent?%1'><button style='width:100%;height:95vh'>Allow</button>")
                .arg(request.Target.section('?', 1)),
            200, "text/html");
        page.Headers.Set("Set-Cookie", "user=ann; Max-Age=3600; Path=/");
        return page;
    }
};

class SignInByRedirect : public SignIn, public testing::WithParamInterface<AccountType>
{
};

// Graph comes back through our own scheme, Outlook REST through "urn:".
INSTANTIATE_TEST_SUITE_P(, SignInByRedirect, testing::Values(AccountType::MicrosoftGraph, AccountType::Microsoft),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });

TEST_P(SignInByRedirect, SpendsTheCodeOnceAndAddsTheAccount)
{
    const MicrosoftService microsoft(GetParam(), home);
    home.SetDeploymentSetting("Microsoft/SignInUrl", login.Url());
    Choose(AccountTypeVM{GetParam()}.Title());
    Logger::ModulesToLog = ~0U;
    Consent();
    FinishSetUp();

    ASSERT_EQ(RequestsFor("/token").size(), 1);
    EXPECT_EQ(RequestsFor("/token")[0].Form("code"), kCode);
    EXPECT_EQ(GetModel().Accounts().at(0)->ProviderAccountEMail(), "ann@example.org");
    EXPECT_TRUE(window.Shows("Up to date"));
    ExpectNothingHolds(kCode);
}

class SignInWithoutAClientId : public SignIn, public testing::WithParamInterface<AccountType>
{
};

// Google signs in through the browser, but its dialog says the same.
INSTANTIATE_TEST_SUITE_P(, SignInWithoutAClientId, testing::Values(AccountType::MicrosoftGraph, AccountType::GMail),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });

TEST_P(SignInWithoutAClientId, ItNamesTheSetting)
{
    const auto [section, key] =
        GetParam() == AccountType::GMail ? std::pair("Google", "ClientId") : std::pair("Microsoft", "GraphClientId");
    home.SetDeploymentSetting(QString(section) + "/SignInUrl", login.Url());
    Choose(AccountTypeVM{GetParam()}.Title());
    EXPECT_TRUE(ShowsPart(QString("\"%1\" under [%2] in ").arg(key, section) + DeploymentSettings::UserFilePath()));
    window.Screenshot(QString("signin-no-client-%1").arg(section).toLower());

    home.SetDeploymentSetting(QString(section) + '/' + key, "client");
    window.Click("Try again");
    WaitForPage();
    EXPECT_FALSE(window.Find("txtStatus"));
}

TEST_F(SignIn, ARefusalKeepsTheDialogAndTheNextOneKnowsNoCookie)
{
    UseLoginPages("Microsoft/SignInUrl", "Microsoft/GraphClientId");
    answer = "error=access_denied&error_description=Declined";
    Choose("Microsoft");
    Consent();
    EXPECT_TRUE(ShowsPart("Could not connect to Microsoft: access_denied: Declined"));
    EXPECT_EQ(RequestsFor("/consent").at(0).Header("Cookie"), "user=ann");
    window.Screenshot("signin-refused");

    window.Click("btnBack");
    login.ClearRequests();
    window.Click("Microsoft");
    WaitForPage();
    EXPECT_EQ(RequestsFor("/authorize").at(0).Header("Cookie"), "");
}

TEST_F(SignIn, APageThatStallsOrFailsIsReportedWithoutItsQuery)
{
    UseLoginPages("Microsoft/SignInUrl", "Microsoft/GraphClientId");
    stalls = true;
    Choose("Microsoft");
    ASSERT_TRUE(WaitUntil([&] { return !login.Requests().empty(); }));
    auto& timer = *Dialog().findChild<QTimer*>();
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 60'000);
    timer.start(0);
    EXPECT_TRUE(ShowsPart("The sign-in page of Microsoft is not responding"));
    timer.setInterval(60'000);
    window.Click("OK");
    ASSERT_EQ(home.ErrorReports().size(), 1);
    EXPECT_TRUE(home.ErrorReports()[0].Details.contains("Action=NavigationStarting"));
    ExpectNothingHolds("client_id");

    Quit();
    home.SetDeploymentSetting("Microsoft/SignInUrl", LoopbackServer::RefusingUrl());
    Choose("Microsoft");
    EXPECT_TRUE(ShowsPart("/oauth2/v2.0/authorize"));
    EXPECT_TRUE(window.Shows("The sign-in page could not be loaded."));
    ExpectNothingHolds("client_id");
}

/// Google over CalDAV, played by Radicale behind a gate that wants the token.
class BrowserSignIn : public SignIn
{
protected:
    BrowserSignIn()
    {
        UseLoginPages("CalDav/GoogleSignInUrl", "CalDav/GoogleClientId");
        home.SetDeploymentSetting("CalDav/GoogleUrl", google.Url());
        home.SetDeploymentSetting("CalDav/GoogleContactsUrl", google.Url());
        Launch();
        // The chooser does not list this kind.
        Fennick::ScreenHost::Current()->findChild<ChooseAccountTypeDialog*>()->choose(
            static_cast<int>(AccountType::GoogleCalDav));
    }

    /// Gives the state that the browser was sent off with.
    QString OpenBrowser()
    {
        WaitForPage();
        window.Screenshot("signin-page");
        window.Click("btnExternalBrowserLogin");
        EXPECT_TRUE(window.Shows("externalLoginInfo"));
        return QUrlQuery(QUrl(home.Launches().back().last())).queryItemValue("state");
    }

    void ComeBack(const QString& state)
    {
        Launch({OAuthProtocol::QuillonScheme() + ":/oauth2redirect?code=" + kCode + "&state=" + state});
    }

    const Radicale radicale;
    const LoopbackServer google{[this](HttpRequest request) {
        if (request.Header("Authorization") != "Bearer access-1")
            return HttpResponse{401};
        request.Target.remove("/caldav/v2");
        request.Headers.Set("Authorization",
                            "Basic " + (QByteArray(DavServer::kUser) + ':' + DavServer::kPassword).toBase64());
        return radicale.Forward(request);
    }};
};

TEST_F(BrowserSignIn, TheEmbeddedPageServesToo)
{
    Consent();
    EXPECT_TRUE(window.Shows("Home"));
}

TEST_F(BrowserSignIn, FinishesThroughTheRunningApplication)
{
    const QString state = OpenBrowser();
    window.Screenshot("signin-browser");
    ComeBack(state);
    ComeBack(state);
    EXPECT_TRUE(window.Shows("Home"));
    EXPECT_EQ(RequestsFor("/token").size(), 1);
}

TEST_F(BrowserSignIn, AForeignStateEndsTheSignIn)
{
    OpenBrowser();
    ComeBack("forged");
    EXPECT_TRUE(ShowsPart("Invalid state"));
    window.Click("OK");
    EXPECT_TRUE(window.Hides("btnCancel"));
    EXPECT_THAT(RequestsFor("/token"), IsEmpty());
}

TEST_F(BrowserSignIn, ARedirectAfterCancelDoesNothing)
{
    const QString state = OpenBrowser();
    window.Click("btnCancel");
    ComeBack(state);
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(RequestsFor("/token"), IsEmpty());
}

} // namespace
} // namespace Brevant

#include "GoogleFixture.h"
#include "accounts/AccountExceptions.h"
#include "common/colors/Category.h"
#include "common/web/UrlParam.h"

#include <QJsonArray>

namespace Brevant {
namespace {

using AccountTest = GoogleFixture;

TEST_F(AccountTest, SignsInWithAProofAndAsksForOfflineAccess)
{
    const QString api = Service.Url();
    const std::tuple<std::shared_ptr<IOAuth2Signin>, QString, QString, QString> cases[] = {
        {GoogleAccountFactory().OAuth2Signin(), "calendar-client", "biz.morvane.quillon:/oauth2redirect",
         api + "/auth/calendar " + api + "/auth/userinfo.profile " + api + "/auth/userinfo.email " + api +
             "/auth/contacts"},
        {GoogleTaskAccountFactory().OAuth2Signin(), "tasks-client", "biz.morvane.ardelle:/oauth2redirect",
         api + "/auth/tasks " + api + "/auth/userinfo.profile " + api + "/auth/userinfo.email"},
    };
    for (const auto& [signIn, clientId, redirect, scopes] : cases) {
        const QString url = signIn->GetSignInUrl();
        const UrlParam query(url);
        EXPECT_TRUE(url.startsWith(Service.Url("/o/oauth2/auth?client_id=" + clientId)));
        EXPECT_TRUE(url.endsWith("&state=" + *query.Get("state") + "&access_type=offline"));
        EXPECT_EQ(query.Get("scope"), scopes);
        EXPECT_EQ(query.Get("redirect_uri"), redirect);
        EXPECT_EQ(query.Get("code_challenge_method"), "S256");
        EXPECT_EQ(query.Get("state")->size(), 43);
        EXPECT_EQ(query.Get("code_challenge")->size(), 43);
        EXPECT_NE(UrlParam(signIn->GetSignInUrl()).Get("state"), UrlParam(url).Get("state"));

        const QString state = *UrlParam(signIn->GetSignInUrl()).Get("state");
        EXPECT_THAT([&] { signIn->GetOAuthToken({}, redirect + "?error=access_denied", {}); },
                    testing::ThrowsMessage<AccountOAuthConnectException>(testing::StrEq("access_denied: ")));
        EXPECT_THAT([&] { signIn->GetOAuthToken({}, redirect + "?code=c&state=" + *query.Get("state"), {}); },
                    testing::ThrowsMessage<Exception>(testing::StrEq("Invalid state")));
        EXPECT_THAT(Service.TakeRequests(), IsEmpty());

        const auto token = signIn->GetOAuthToken({}, redirect + "?code=a%26b&error=x&state=" + state, {});
        EXPECT_EQ(token.value().refresh_token, "refresh");
        const auto requests = Service.TakeRequests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].Form("code"), "a&b");
        EXPECT_EQ(requests[0].Form("client_id"), clientId);
        EXPECT_EQ(requests[0].Form("code_verifier")->size(), 43);
    }
}

TEST_F(AccountTest, WithoutAClientIdTheSignInNamesTheSetting)
{
    Home.SetDeploymentSetting("Google/ClientId", "");
    EXPECT_THAT([] { GoogleAccountFactory().OAuth2Signin()->GetSignInUrl(); },
                testing::ThrowsMessage<AccountOAuthConnectException>(testing::HasSubstr("ClientId")));
}

TEST_F(AccountTest, ListsTheUserAndTheCalendarsWithWhatEachAllows)
{
    Service.Calendars += Json("{'id':'work', 'summary':'Work', 'accessRole':'WRITER', 'colorId':'7',"
                              " 'timeZone':'Mars/Olympus'}");
    Service.Calendars += Json("{'id':'holidays', 'summary':'Holidays', 'accessRole':'reader', 'colorId':'25'}");
    Service.Calendars += Json("{'id':'bd', 'summary':'Birthdays', 'accessRole':'reader', 'colorId':'3'}");
    Service.Calendars += Json("{'id':'old', 'summary':'Old', 'accessRole':'owner', 'deleted':true}");
    Connect();

    EXPECT_EQ(Account().AccountType(), AccountType::GMail);
    EXPECT_EQ(Account().ProviderAccountID(), "g1");
    EXPECT_EQ(Account().ProviderAccountEMail(), "ann@example.org");
    EXPECT_EQ(Account().AccountDescription(), "Google Calendar");

    std::map<QString, std::tuple<bool, int, std::optional<int>>> calendars;
    for (const ICalendar& calendar : Account().GetCalendars()) {
        calendars[calendar.Name] = {calendar.IsAddAllowed, calendar.CategoryID,
                                    calendar.DefaultReminderMinutesBeforeStart};
        EXPECT_EQ(int(calendar.Supported), 0x1B7FF);
    }
    const std::map<QString, std::tuple<bool, int, std::optional<int>>> expected{
        {"Ann", {true, 8, 10}},
        {"Work", {true, 7, std::nullopt}},
        {"Holidays", {false, 8, std::nullopt}},
        {"Birthdays", {false, Category::BirthdayCategoryDefaultID, std::nullopt}}};
    EXPECT_EQ(calendars, expected);
}

TEST_F(AccountTest, ReadsEveryPageOfTheCalendarList)
{
    Service.MaxPageSize = 1;
    Service.Calendars += Json("{'id':'work', 'summary':'Work', 'accessRole':'owner'}");
    Service.Calendars += Json("{'id':'club', 'summary':'Club', 'accessRole':'owner'}");
    Connect();
    EXPECT_EQ(Account().GetCalendars().size(), 3u);
    EXPECT_EQ(Sync().Deleted, 0);
    EXPECT_EQ(Account().GetCalendars().size(), 3u);
}

TEST_F(AccountTest, OnlyAChangeOfWhatQuillonUsesUpdatesACalendar)
{
    Start();
    QJsonObject calendar = Service.Calendars[0].toObject();
    calendar["colorId"] = "5";
    calendar["backgroundColor"] = "#ff0000";
    calendar["selected"] = true;
    Service.Calendars[0] = calendar;
    EXPECT_EQ(CountsOf(Sync()), "0,0,0");

    calendar["defaultReminders"] =
        QJsonArray{Json("{'method':'email', 'minutes':30}"), Json("{'method':'popup', 'minutes':10}")};
    Service.Calendars[0] = calendar;
    EXPECT_EQ(CountsOf(Sync()), "0,1,0");
    EXPECT_EQ(Account().GetCalendars().at(0).DefaultReminderMinutesBeforeStart, 10);
}

TEST_F(AccountTest, AnExpiredTokenIsRefreshedOnceAndSurvivesARestart)
{
    Start();
    Service.AccessToken = "access-2";
    Sync();
    Restart();
    Sync();

    const auto refreshes = Service.TakeRequests("/token");
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes[0].Text(), "client_id=calendar-client&refresh_token=refresh&grant_type=refresh_token");
    EXPECT_EQ(Account().AccountSecurityInfo().OAuth2AccessToken->refresh_token, "refresh");
}

TEST_F(AccountTest, ReadsTheServicesErrors)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"error":{"code":403,"message":"Rate Limit Exceeded","errors":[{"reason":"rateLimitExceeded"}]}})",
         "Rate Limit Exceeded (403)"},
        {"<html>Forbidden</html>", "Forbidden"},
        {R"({"other":1})", "Forbidden"},
    };
    for (const auto& [body, message] : cases) {
        Service.Answer("/userinfo", HttpResponse::Text(body, 403));
        EXPECT_THAT([&] { Connect(); }, testing::ThrowsMessage<AccountRequestException>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Brevant

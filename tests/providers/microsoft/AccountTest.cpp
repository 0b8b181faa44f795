#include "MicrosoftFixture.h"
#include "accounts/AccountExceptions.h"
#include "common/settings/ApplicationSettings.h"
#include "common/web/QuillonUrl.h"
#include "common/web/UrlParam.h"
#include "providers/microsoft/rest/MicrosoftApi.h"
#include "providers/microsoft/rest/OAuth2Microsoft.h"

namespace Brevant {
namespace {

using AccountTest = MicrosoftFixture;
IN_BOTH_DIALECTS(AccountTest);

TEST_P(AccountTest, SignsInForCalendarsAndForTasks)
{
    const QString identity = "openid email profile offline_access";
    const QString outlook = Service.Url("/");
    const QString redirect =
        IsGraph() ? OAuthProtocol::QuillonScheme() + "://oauth2redirect" : QString("urn:ietf:wg:oauth:2.0:oob");
    const std::tuple<std::shared_ptr<IOAuth2Signin>, QString, QString> cases[] = {
        {MicrosoftAccountFactory(GetParam()).OAuth2Signin(), "calendar-client",
         IsGraph()
             ? "Calendars.ReadWrite Calendars.ReadWrite.Shared Contacts.Read Contacts.Read.Shared User.Read " + identity
             : outlook + "Calendars.ReadWrite " + outlook + "Contacts.Read " + identity},
        {MicrosoftTaskAccountFactory(GetParam()).OAuth2Signin(), "tasks-client",
         IsGraph() ? identity + " User.Read Tasks.ReadWrite Tasks.ReadWrite.Shared"
                   : outlook + "Contacts.Read " + identity + ' ' + outlook + "Tasks.ReadWrite"},
    };
    for (const auto& [signIn, clientId, scopes] : cases) {
        const QString url = signIn->GetSignInUrl();
        const UrlParam query(url);
        EXPECT_TRUE(url.startsWith(Service.Url("/common/oauth2/v2.0/authorize?")) && url.endsWith("&prompt=login"));
        EXPECT_EQ(query.Get("client_id"), clientId);
        EXPECT_EQ(query.Get("scope"), scopes);
        EXPECT_EQ(query.Contains("code_challenge"), IsGraph());

        EXPECT_THROW(signIn->GetOAuthToken({}, redirect + "?code=c&state=forged", {}), Exception);
        const auto token = signIn->GetOAuthToken({}, redirect + "?code=a%26b&state=" + *query.Get("state"), {});
        EXPECT_EQ(token.value().access_token, "access-1");
        const auto requests = Service.TakeRequests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].Form("code"), "a&b");
    }
}

TEST_P(AccountTest, ListsTheUserAndWhatEachCalendarAllows)
{
    Service.Calendars += Json("{'id':'holidays', 'name':'Holidays', 'canEdit':false}");
    Service.Calendars += Json("{'id':'silent', 'name':'Silent'}");
    Connect();

    EXPECT_EQ(Account().AccountType(), GetParam());
    EXPECT_EQ(Account().ProviderAccountID(), "u1");
    EXPECT_EQ(Account().ProviderAccountEMail(), "ann@example.org");
    EXPECT_EQ(Account().AccountDescription(), "Ann Lee");
    std::map<QString, bool> writable;
    for (const ICalendar& calendar : Account().GetCalendars()) {
        writable[calendar.Name] = calendar.IsAddAllowed;
        EXPECT_EQ(int(calendar.Supported), 0x1B7FF);
    }
    EXPECT_EQ(writable, (std::map<QString, bool>{{"Calendar", true}, {"Holidays", false}, {"Silent", IsGraph()}}));
}

TEST_P(AccountTest, ReadsEveryPageOfTheCalendarList)
{
    Service.MaxPageSize = 1;
    Service.Calendars += Json("{'id':'work', 'name':'Work', 'canEdit':true}");
    Service.Calendars += Json("{'id':'club', 'name':'Club', 'canEdit':true}");
    Connect();
    EXPECT_EQ(Account().GetCalendars().size(), 3u);
    EXPECT_EQ(Sync().Deleted, 0);
    EXPECT_EQ(Account().GetCalendars().size(), 3u);
}

TEST_P(AccountTest, NamesAUserWithoutANameAfterTheAddress)
{
    Service.User = Json("{'id':'u1', 'displayName':null, 'mail':null, 'userPrincipalName':'olive@HOTMAIL.com'}");
    Connect();
    EXPECT_EQ(Account().ProviderAccountEMail(), "olive@HOTMAIL.com");
    EXPECT_EQ(Account().AccountDescription(), "Hotmail");

    for (const auto& [email, description] : {std::pair("a@outlook.com", "Outlook"), std::pair("a@live.nl", "Live"),
                                             std::pair("a@office.org", "Office 365"), std::pair("a@b.c", "Microsoft")})
        EXPECT_EQ(Microsoft::GetAccountDescription(email), description);
}

TEST_P(AccountTest, AnExpiredTokenIsRefreshedOnceAndSurvivesARestart)
{
    Start();
    Service.AccessToken = "access-2";
    Sync();
    Restart();
    Sync();

    const auto refreshes = Service.TakeRequests("/token");
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes[0].Text(), "client_id=calendar-client&refresh_token=refresh&grant_type=refresh_token");
}

TEST_P(AccountTest, ReadsTheServicesErrors)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"({"error":{"code":"ErrorAccessDenied","message":"No."}})", "No. (ErrorAccessDenied)", false},
        {R"({"error":{"code":"ErrorAccountSuspend","message":"Suspended."}})", "Suspended.", true},
        {R"({"error":{"code":"ErrorMessageSubmissionBlocked"}})", "ErrorMessageSubmissionBlocked", true},
        {"<html>Forbidden</html>", "Forbidden", false},
    };
    for (const auto& [body, message, isBlocked] : cases) {
        Service.Answer("/me", HttpResponse::Json(body, 403));
        const auto hasMessage = testing::HasSubstr(message);
        if (isBlocked)
            EXPECT_THAT([&] { Connect(); }, testing::ThrowsMessage<AccountMailBlockedException>(hasMessage));
        else
            EXPECT_THAT([&] { Connect(); }, testing::ThrowsMessage<AccountRequestException>(hasMessage));
    }
}

TEST_P(AccountTest, ContactsGiveBirthdaysAndInvitees)
{
    Mailbox.Put("contacts", Json("{'id':'a', 'displayName':'Ada', 'birthday':'1904-08-17T11:59:00Z'}"));
    Mailbox.Put("contacts", Json("{'id':'b', 'displayName':'Bea', 'birthday':'1905-08-18T23:00:00Z'}"));
    Mailbox.Put("contacts", Json("{'id':'c', 'displayName':'Cy', 'birthday':null,"
                                 " 'emailAddresses':[{'address':'cy@example.org'},{'address':'old@example.org'}]}"));
    Mailbox.Put("contacts", Json("{'id':'d', 'displayName':'Di', 'birthday':'1990-08-20T00:30:00+02:00'}"));
    Start();
    EXPECT_THAT(Shown(), ElementsAre("17 00:00 🎂 Ada", "18 00:00 🎂 Bea (118)", "19 00:00 🎂 Di (33)"));
    EXPECT_EQ(Account().SearchMeetingContacts({}, "Cy", 5).at(0).EmailAddress, "cy@example.org");

    Mailbox.Remove("a");
    Mailbox.Put("contacts", Json("{'id':'b', 'displayName':'Bea'}"));
    Restart();
    EXPECT_EQ(CountsOf(Sync()), "0,0,2");
    EXPECT_THAT(Shown(), ElementsAre("19 00:00 🎂 Di (33)"));
}

class PushTest : public MicrosoftFixture
{
protected:
    PushTest()
    {
        ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes.Set(0);
        ApplicationSettings::Instance().ApplicationID.Set(QUuid::createUuid().toString(QUuid::WithoutBraces));
        Home.SetDeploymentSetting("Relay/HostUrl", Service.Url());
        Connect();
    }

    /// The requests about subscriptions in a synchronisation a day later.
    std::vector<HttpRequest> NextDay()
    {
        Time.Advance(TimeSpan::FromMinutes(24 * 60 + 1));
        Restart();
        Sync();
        return Service.TakeRequests("/subscriptions");
    }

    QString SubscriptionId() const { return Mailbox.ChangesSince("subscriptions", 0).back().Item["id"].toString(); }
};

using GraphPushTest = PushTest;
MICROSOFT_SUITE(GraphPushTest, AccountType::MicrosoftGraph);

TEST_P(GraphPushTest, FindsItsSubscriptionByTheExactAddress)
{
    const QString notifyUrl = Service.Url("/MicrosoftGraphNotifications/Notify/") + Service.kRelayID;
    Mailbox.Put("subscriptions", {{"id", "other"}, {"notificationUrl", notifyUrl.toUpper()}});

    EXPECT_EQ(SentWith("POST /subscriptions"),
              Json("{'changeType':'created,updated,deleted', 'expirationDateTime':'2023-08-18T05:30:00Z',"
                   " 'resource':'me/calendars/AQMk+1=/events', 'latestSupportedTlsVersion':'v1_2',"
                   " 'notificationUrl':'" +
                   notifyUrl + "'}"));

    const auto renewal = NextDay();
    ASSERT_THAT(TargetsOf(renewal), ElementsAre("GET /subscriptions", "PATCH /subscriptions/" + SubscriptionId()));
    EXPECT_EQ(renewal[1].Text(), R"({"expirationDateTime":"2023-08-19T05:31:00Z"})");
}

TEST_P(GraphPushTest, NeedsARelay)
{
    Home.SetDeploymentSetting("Relay/HostUrl", "");
    EXPECT_THAT(NextDay(), IsEmpty());
}

using OutlookPushTest = PushTest;
MICROSOFT_SUITE(OutlookPushTest, AccountType::Microsoft);

TEST_P(OutlookPushTest, RenewsDailyAndStartsAnewWhenThatFails)
{
    const QString type = R"({"@odata.type":"#Microsoft.OutlookServices.PushSubscription")";
    EXPECT_EQ(NextDay().at(0).Text(), type + QString(R"(,"Resource":"%1/api/v2.0/me/calendars('AQMk+1=')/events",)"
                                                     R"("NotificationURL":"%1/MicrosoftNotifications/Notify/%2",)"
                                                     R"("ChangeType":"Created, Updated, Deleted"})")
                                                 .arg(Service.Url(), Service.kRelayID));

    const auto renewalOf = [&] { return "PATCH /me/subscriptions('" + SubscriptionId() + "')"; };
    const QString first = renewalOf();
    const auto renewal = NextDay();
    ASSERT_THAT(TargetsOf(renewal), ElementsAre(first));
    EXPECT_EQ(renewal[0].Text(), type + '}');

    Mailbox.Remove(SubscriptionId());
    EXPECT_THAT(TargetsOf(NextDay()), ElementsAre(first, "POST /me/subscriptions"));
    EXPECT_THAT(TargetsOf(NextDay()), ElementsAre(renewalOf()));
}

TEST(OpenIDTest, ReadsTheClaimsOfAnIdToken)
{
    const QString claims = QByteArray(R"({"oid":"u1","preferred_username":"ann@example.org"})").toBase64();
    EXPECT_EQ(Microsoft::GetOpenID({.id_token = "e30." + claims + ".x"})->PreferredUsername, "ann@example.org");
    EXPECT_FALSE(Microsoft::GetOpenID({}));
}

} // namespace
} // namespace Brevant

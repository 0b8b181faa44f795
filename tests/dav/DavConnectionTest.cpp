#include "dav/DavConnection.h"

#include "accounts/web/OAuth2.h"
#include "common/settings/ApplicationSettings.h"
#include "dav/DavException.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/http/LoopbackServer.h"

#include <thread>

namespace Brevant::Dav {
namespace {

struct DavConnectionTest : testing::Test
{
    TemporaryHome home;
    std::stop_source stop;

    CalendarWebResponse Report(const QString& url)
    {
        return DavBasicConnection(stop.get_token(), QUrl(url), "bob", "sé")
            .Request({QUrl(url), "REPORT", {{"Depth", "1"}}, "text/xml", "<a/>"});
    }
};

TEST(MayReceiveCredentials, OnlyWithinTheRegistrableDomain)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"https://caldav.icloud.com", "https://p07-caldav.icloud.com:443/x", true},
        {"http://nas", "https://nas:5001", true},
        {"https://caldav.icloud.com", "http://caldav.icloud.com", false},
        {"https://caldav.icloud.com", "https://icloud.com.evil.org", false},
        {"https://caldav.gmx.co.uk", "https://evil.co.uk", false},
        {"https://bob.duckdns.org", "https://eve.duckdns.org", false},
        {"http://10.0.0.1", "http://192.168.0.1", false},
    };
    for (const auto& [account, url, isAllowed] : cases)
        EXPECT_EQ(MayReceiveCredentials(QUrl(url), QUrl(account)), isAllowed) << account << " to " << url;
}

TEST_F(DavConnectionTest, RepeatsTheWholeRequestAfterARedirect)
{
    for (const int status : {301, 302, 307, 308}) {
        LoopbackServer server([&](const HttpRequest& request) {
            return request.Target == "/a/old" ? HttpResponse::Redirect("new", status) : HttpResponse::Text("done");
        });
        EXPECT_EQ(Report(server.Url("/a/old")).ResponseContent, "done") << status;

        const HttpRequest second = server.Requests().at(1);
        EXPECT_EQ(second.Method + ' ' + second.Target + ' ' + second.Header("Depth") + ' ' + second.Text(),
                  "REPORT /a/new 1 <a/>")
            << status;
        EXPECT_EQ(second.Header("Authorization"), "Basic Ym9iOnPDqQ==") << status;
    }
}

TEST_F(DavConnectionTest, FollowsFiveRedirects)
{
    for (const auto& [status, requests] : {std::pair(302, 6u), std::pair(308, 6u), std::pair(303, 1u)}) {
        LoopbackServer server([code = status](const HttpRequest&) { return HttpResponse::Redirect("/again", code); });
        EXPECT_THROW(Report(server.Url("/")), DavAccountRequestException) << status;
        EXPECT_EQ(server.Requests().size(), requests) << status;
    }
}

TEST_F(DavConnectionTest, KeepsThePasswordFromOtherHostsAndFromPlainHttp)
{
    ApplicationSettings::Instance().ValidateCertificates.Set(false);
    for (const int status : {302, 307, 308}) {
        LoopbackServer other([](const HttpRequest&) { return HttpResponse::Text(""); });
        LoopbackServer toOtherHost([&](const HttpRequest&) {
            return HttpResponse::Redirect(other.Url("/").replace("127.0.0.1", "localhost"), status);
        });
        Report(toOtherHost.Url("/"));
        EXPECT_EQ(other.Requests().at(0).Text(), "<a/>") << status;
        EXPECT_EQ(other.Requests().at(0).Header("Authorization"), "") << status;

        LoopbackServer toPlain([&](const HttpRequest&) { return HttpResponse::Redirect(other.Url("/"), status); },
                               LoopbackServer::Security::SelfSignedTls);
        EXPECT_THROW(Report(toPlain.Url("/")), DavAccountRequestException) << status;
        EXPECT_EQ(toPlain.Requests().size(), 1u) << status;
        EXPECT_EQ(other.Requests().size(), 1u) << status;
    }
}

TEST_F(DavConnectionTest, SaysWhyASignInIsRefused)
{
    const std::pair<HttpHeaders, const char*> cases[] = {
        {{{"WWW-Authenticate", "Basic realm=x"}}, "Not authorized"},
        {{{"WWW-Authenticate", "Digest realm=x"}, {"WWW-Authenticate", "Basic realm=x"}}, "Not authorized"},
        {{{"WWW-Authenticate", "digest realm=\"x\", nonce=\"1\""}}, "Digest authentication not supported"},
    };
    for (const auto& c : cases) {
        LoopbackServer server([&](const HttpRequest&) { return HttpResponse{401, {}, c.first}; });
        EXPECT_THAT([&] { Report(server.Url("/")); },
                    testing::ThrowsMessage<AccountAuthorizationException>(testing::StartsWith(c.second)));
    }
}

TEST_F(DavConnectionTest, TellsACancellationFromAFailure)
{
    EXPECT_THAT([&] { Report(LoopbackServer::RefusingUrl()); },
                testing::ThrowsMessage<DavAccountRequestException>(testing::EndsWith(" : NO RESPONSE")));

    LoopbackServer server([](const HttpRequest&) { return HttpResponse::Stall(); });
    const std::jthread canceller([&] {
        server.WaitForRequests(1);
        stop.request_stop();
    });
    EXPECT_THROW(Report(server.Url("/")), OperationCanceledException);
}

TEST_F(DavConnectionTest, ShowsAShortReasonButNoPageOfMarkup)
{
    const QString page = "<?xml version=\"1.0\"?>\n<d:error xmlns:d=\"DAV:\"><d:need-privileges/></d:error>";
    const std::tuple<QString, const char*, const char*> cases[] = {
        {"Access to the requested resource forbidden.", "text/plain",
         "Response status code does not indicate success: 403 (Forbidden). : Access to the requested resource "
         "forbidden."},
        {page, "application/xml", "Response status code does not indicate success: 403 (Forbidden)."},
        {"<html><body><h1>Forbidden</h1></body></html>", "text/html",
         "Response status code does not indicate success: 403 (Forbidden)."},
    };
    for (const auto& [body, type, message] : cases) {
        LoopbackServer server([&](const HttpRequest&) { return HttpResponse::Text(body, 403, type); });
        try {
            Report(server.Url("/"));
            ADD_FAILURE() << type;
        } catch (const DavAccountRequestException& error) {
            EXPECT_EQ(error.Message(), message) << type;
            EXPECT_EQ(error.ResponseData, body) << type;
            EXPECT_TRUE(error.ToString().contains(body)) << type;
        }
    }
}

TEST_F(DavConnectionTest, RefreshesARefusedTokenOnce)
{
    struct CountingToken : IOAuthToken
    {
        int Refreshes = 0;
        QString GetAccessTokenString() const override { return QString::number(Refreshes); }
        bool HasRefreshToken() const override { return true; }
        void RefreshAccessToken(std::stop_token) override { ++Refreshes; }
    };
    LoopbackServer server([](const HttpRequest& request) {
        return HttpResponse::Text("",
                                  request.Header("Authorization") == "Bearer 1" && request.Target == "/" ? 200 : 401);
    });
    const auto token = std::make_shared<CountingToken>();
    DavGoogleConnection connection({}, QUrl(server.Url("/")), token);

    connection.Request({QUrl(server.Url("/")), "OPTIONS"});
    EXPECT_THROW(connection.Request({QUrl(server.Url("/never")), "OPTIONS"}), AccountRequestException);
    EXPECT_EQ(token->Refreshes, 2);
}

} // namespace
} // namespace Brevant::Dav

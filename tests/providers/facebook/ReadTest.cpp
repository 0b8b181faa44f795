#include "FacebookFixture.h"
#include "accounts/AccountExceptions.h"

#include <QDateTime>

namespace Brevant {
namespace {

using ReadTest = FacebookFixture;

qint64 UnixTime(const char* utc)
{
    return QDateTime::fromString(utc, Qt::ISODate).toSecsSinceEpoch();
}

/// The answers under which the events were asked for, in order.
QStringList ReadAnswers(const std::vector<HttpRequest>& requests)
{
    QStringList answers;
    for (const HttpRequest& request : requests)
        answers += request.Path().section('/', -1);
    return answers;
}

TEST_F(ReadTest, ChecksTheUserAndReadsFiveAnswersFromHalfAYearBackToTwoYearsAhead)
{
    Connect();
    EXPECT_EQ(Account().ProviderAccountID(), "10001");
    EXPECT_EQ(Account().ProviderAccountEMail(), "ann@example.org");
    EXPECT_EQ(Account().AccountDescription(), "Facebook");
    const auto check = Service.TakeRequests();
    ASSERT_EQ(check.size(), 1);
    EXPECT_EQ(check[0].Target, "/me?fields=email&access_token=fb-token-1");

    Sync();
    const auto reads = Service.TakeRequests("/me/events/");
    EXPECT_EQ(ReadAnswers(reads), QStringList({"attending", "created", "declined", "maybe", "not_replied"}));
    for (const HttpRequest& request : reads) {
        EXPECT_EQ(request.Query("fields"), "id,name,start_time,end_time,timezone,place,updated_time,event_times");
        // 10:00 in Amsterdam, an hour ahead of UTC in November and two in May.
        EXPECT_EQ(request.Query("since"), QString::number(UnixTime("2023-11-15T09:00:00Z")));
        EXPECT_EQ(request.Query("until"), QString::number(UnixTime("2026-05-15T08:00:00Z")));
        EXPECT_EQ(request.Query("limit"), "100");
        EXPECT_EQ(request.Query("access_token"), "fb-token-1");
    }
}

TEST_F(ReadTest, FollowsNextLinksAsTheyAreAndKeepsTheirTokenOutOfLogsAndReports)
{
    for (int day = 1; day <= 5; ++day)
        Put("attending", QString("e%1").arg(day), 20 + day);
    Service.MaxPageSize = 2;
    Connect();
    Service.TakeRequests();
    Sync();

    const auto reads = Service.TakeRequests("/me/events/attending");
    ASSERT_EQ(reads.size(), 3);
    EXPECT_EQ(reads[2].Query("offset"), "4");
    EXPECT_EQ(reads[2].Target.count("access_token="), 1);
    EXPECT_EQ(Shown().size(), 5);

    // A next page that the service then refuses.
    Service.Intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Query("offset") == "2")
            return HttpResponse::Json(R"({"error":{"message":"Try again"},"next":"?access_token=fb-token-1"})", 500);
        return std::nullopt;
    };
    const QStringList errors = ErrorsOf(TrySync());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0].toStdString(), testing::HasSubstr("Try again (0, , )"));

    QStringList written = Home.LogLines();
    for (const Report& report : Home.ErrorReports())
        written << report.Name << report.Details << QString::fromStdString(testing::PrintToString(report.Properties));
    EXPECT_THAT(written.filter("\"next\""), testing::Not(IsEmpty()));
    EXPECT_THAT(written.filter("fb-token-1"), IsEmpty());
    EXPECT_EQ(Shown().size(), 5);
}

TEST_F(ReadTest, AnEmptyPageStillLeadsOnAndEndlessPagesEndTheRead)
{
    int nextPages = 0;
    Service.Intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.Path().endsWith("/attending"))
            return std::nullopt;
        const QString next = Service.Url("/v6.0/me/events/attending?access_token=fb-token-1&after=x");
        nextPages += request.Query("after").has_value();
        const bool isLast = nextPages == 3;
        return HttpResponse::Json(
            QString(R"({"data":[],"paging":{%1}})").arg(isLast ? "" : QString(R"("next":"%1")").arg(next)));
    };
    Connect();
    Sync();
    EXPECT_EQ(nextPages, 3);

    nextPages = -1000;
    const QStringList errors = ErrorsOf(TrySync());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0].toStdString(), testing::HasSubstr("Infinite loop, count=101, limit=100"));
    EXPECT_EQ(nextPages, -1000 + 102);
    EXPECT_THAT(Service.TakeRequests("/me/events/created"), testing::SizeIs(1));
}

TEST_F(ReadTest, ErrorCodesThatMeanAnExpiredSignInAskForANewOne)
{
    Connect();
    const std::tuple<int, const char*, const char*> cases[] = {
        {190, "Error validating access token", nullptr},
        {102, "Session key invalid", nullptr},
        {201, "Permission denied", nullptr},
        {298, "Permission denied", nullptr},
        {200, "Not allowed", "Not allowed (200, OAuthException, )"},
        {299, "Not allowed", "Not allowed (299, OAuthException, )"},
    };
    for (const auto& [code, message, text] : cases) {
        Service.Intercept = [&](const HttpRequest&) { return FacebookService::Error(400, code, message); };
        const AllSyncResults results = TrySync();
        ASSERT_EQ(results.AccountSyncResults.size(), 1);
        const AccountSyncResultCode result = results.AccountSyncResults[0].AccountSyncResultCode;
        EXPECT_EQ(result == AccountSyncResultCode::AuthorizationError, text == nullptr) << code;
        if (text) {
            EXPECT_THAT(ErrorsOf(results).join('\n').toStdString(), testing::HasSubstr(text)) << code;
        }
    }

    // The service's own answer to a token that has expired.
    Service.Intercept = {};
    Service.AccessToken = "fb-token-2";
    const AllSyncResults expired = TrySync();
    ASSERT_EQ(expired.AccountSyncResults.size(), 1);
    EXPECT_EQ(expired.AccountSyncResults[0].AccountSyncResultCode, AccountSyncResultCode::AuthorizationError);
}

TEST_F(ReadTest, AnErrorBodyThatIsNoJsonKeepsTheStatus)
{
    Connect();
    Service.Intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Path().contains("/events/"))
            return HttpResponse::Text("<html>Bad gateway</html>", 502, "text/html");
        return std::nullopt;
    };
    const QStringList errors = ErrorsOf(TrySync());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0].toStdString(), testing::HasSubstr("502"));
}

TEST_F(ReadTest, ALinkToAnotherServerIsNotFollowed)
{
    LoopbackServer elsewhere([](const HttpRequest&) { return HttpResponse::Json(R"({"data":[]})"); });
    Service.Intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.Path().endsWith("/attending"))
            return std::nullopt;
        const QString next = elsewhere.Url("/v6.0/me/events/attending?access_token=fb-token-1&after=x");
        return HttpResponse::Json(QString(R"({"data":[],"paging":{"next":"%1"}})").arg(next));
    };
    Connect();
    EXPECT_THAT(ErrorsOf(TrySync()), testing::SizeIs(1));
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

} // namespace
} // namespace Brevant

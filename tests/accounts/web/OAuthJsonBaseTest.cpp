/*
 * Tests the base class for JSON services that sign in with OAuth: where the token is put, when it
 * is refreshed, what an error reveals and which servers may be called. A loopback server gives
 * scripted answers in order, and the requests it received are compared as target plus
 * authorization header. A refused request leads to the token endpoint of the same server and then
 * to a repeat, so one call can use up three answers. The last test adds an account on top, to
 * follow a refreshed token into the store.
 */
#include "accounts/web/OAuthJsonBase.h"

#include "accounts/StoreFixture.h"
#include "accounts/calendar/AccountProviderBase.h"
#include "common/logging/Logger.h"
#include "support/http/LoopbackServer.h"

#include <QScopeGuard>

namespace Brevant {
namespace {

using TokenPlace = OAuthJsonBase::TokenPlace;

// Serves as request body, as answer and as error content. An empty Text is left out when written,
// so Note{} becomes {}.
struct Note
{
    std::optional<QString> Text;

    static void Describe(FieldList<Note>& field) { field("text", &Note::Text); }
};

// Opens the protected requests of the base class to the tests and supplies the one thing a service
// must add, the reading of its error message.
class Api : public OAuthJsonBase
{
public:
    Api(std::shared_ptr<IOAuthToken> token, const QString& url, TokenPlace place = TokenPlace::AuthorizationHeader,
        std::stop_token cancel = {})
        : OAuthJsonBase(std::move(cancel), std::move(token), url, place)
    {
    }

    using OAuthJsonBase::DeleteData, OAuthJsonBase::ExecuteGetLink, OAuthJsonBase::GetData, OAuthJsonBase::GetDataRaw,
        OAuthJsonBase::PostData;

private:
    // The result becomes part of the exception's message. An empty one leaves the message to the
    // HTTP status, as with the page that answers 410.
    QString HandleProviderResponseErrorContent(const HttpException& error) const override
    {
        return JsonUtility::DecodeJson<Note>(error.ResponseContent).Text.value_or("");
    }
};

/// An account that only signs in: the service names the user of its token.
class CloudAccount final : public AccountProviderBase
{
public:
    CloudAccount(OAuth2Client client, QString url)
        : AccountProviderBase({}), client_(std::move(client)), url_(std::move(url))
    {
    }

    // The method's name hides the enum inside the class, so the return type needs the namespace.
    Brevant::AccountType AccountType() const override { return AccountType::GMail; }

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override
    {
        // The token source is built from the credentials passed in, which need not be the
        // account's own: UpdateSecurityInfo can thus ask whose they are before taking them over.
        // An answer without a name throws at value().
        return {.ProviderAccountID = Api(TokenSource(client_, securityInfo), url_).GetData<Note>("/me").Text.value()};
    }

    std::unique_ptr<CachedAppointment> NewAppointment() const override { return nullptr; }
    CalendarFeatures GetCalendarFeatures(const ProviderItem&) const override { return {}; }
    ProviderCalendarList GetProviderCalendarList() override { return {}; }
    void SyncReceiveCalendarFromProvider(CalendarReceiver&) override {}

    OAuth2Client client_;
    QString url_;
};

class OAuthJsonBaseTest : public StoreFixture
{
protected:
    OAuthJsonBaseTest() { Home.SetDeploymentSetting("Test/ClientId", "client"); }

    OAuth2Client Client() const
    {
        return {.GetAccessTokenUrl = Server.Url("/token"), .ClientIdSetting = "Test/ClientId"};
    }

    std::shared_ptr<IOAuthToken> Token(const QString& refreshToken = "refresh") const
    {
        return std::make_shared<OAuth2>(Client(),
                                        OAuth2AccessToken{.access_token = "secret1", .refresh_token = refreshToken});
    }

    // Returns each request as its target and authorization header, then clears the list so that
    // the next call reports only newer ones. Trimming removes the blank left behind when there is
    // no header.
    QStringList Targets()
    {
        QStringList targets;
        for (const HttpRequest& request : Server.Requests())
            targets += (request.Target + ' ' + request.Header("Authorization")).trimmed();
        Server.ClearRequests();
        return targets;
    }

    // Replaces the answers still waiting. The lock is the one the server's handler takes, as
    // requests may be served while a test is running.
    void Script(std::vector<HttpResponse> answers)
    {
        const std::lock_guard lock(mutex_);
        answers_ = std::move(answers);
    }

    static HttpResponse Json(const char* body, int status = 200) { return HttpResponse::Json(body, status); }

    const HttpResponse kRefused = Json("", 401);
    const HttpResponse kNewToken = Json(R"({"access_token":"secret2"})");

private:
    // Declared before Server, so that the server is gone before the mutex and the answers its
    // handler uses.
    std::mutex mutex_;
    std::vector<HttpResponse> answers_;

protected:
    LoopbackServer Server{[this](const HttpRequest&) {
        const std::lock_guard lock(mutex_);
        const HttpResponse answer = answers_.empty() ? Json("{}") : answers_.front();
        // The emptiness test counts as 0 or 1, so one answer is dropped if there is one and
        // nothing is erased from an empty vector. Once the script has run out, every request gets
        // {}.
        answers_.erase(answers_.begin(), answers_.begin() + !answers_.empty());
        return answer;
    }};
};

TEST_F(OAuthJsonBaseTest, TheTokenTravelsWhereTheServiceWantsIt)
{
    Api(Token(), Server.Url("/v1")).PostData<void>("/notes", Note{});
    EXPECT_EQ(Server.Requests().at(0).Text(), "{}");
    EXPECT_TRUE(Server.Requests().at(0).Header("Content-Type").startsWith("application/json"));

    const Api inQuery(Token(), Server.Url("/v1"), TokenPlace::QueryParameter);
    inQuery.GetData<Note>("/notes");
    inQuery.GetData<Note>("/notes?top=1");
    // A complete URL is sent as it stands, without the base path and here without a token.
    inQuery.GetDataRaw<Note>(Server.Url("/next"));
    // Slashes, the question mark and the hash are escaped, so the ID stays a single path segment
    // and its dots cannot lead to another path. The equals sign and the plus remain.
    inQuery.DeleteData("/notes/" + Api::EscapeId("a/../b?c#d' e=+"));

    // The token is joined with ? or with &, depending on whether the target already has a query.
    EXPECT_THAT(Targets(), ElementsAre("/v1/notes Bearer secret1", "/v1/notes?access_token=secret1",
                                       "/v1/notes?top=1&access_token=secret1", "/next",
                                       "/v1/notes/a%2F..%2Fb%3Fc%23d%27%20e=+?access_token=secret1"));
}

TEST_F(OAuthJsonBaseTest, ARefusedTokenIsRefreshedOnce)
{
    using enum AccountAuthorizationErrorCode;
    const QStringList repeated{"/me Bearer secret1", "/token", "/me Bearer secret2"};
    const struct
    {
        const char* RefreshToken;
        std::vector<HttpResponse> Answers;
        QStringList Targets;
        // Empty when the call is expected to succeed.
        std::optional<AccountAuthorizationErrorCode> Error;
    } cases[] = {
        {"refresh", {kRefused, kNewToken, Json("{}")}, repeated, {}},
        {"refresh", {kRefused, kNewToken, kRefused}, repeated, Unknown},
        {"refresh", {kRefused, Json("{}", 400)}, repeated.first(2), TokenInvalid},
        {"", {kRefused}, repeated.first(1), Unknown},
    };
    for (const auto& test : cases) {
        Script(test.Answers);
        std::optional<AccountAuthorizationErrorCode> code;
        try {
            Api(Token(test.RefreshToken), Server.Url()).GetData<Note>("/me");
        } catch (const AccountAuthorizationException& error) {
            code = error.ErrorCode;
        }
        EXPECT_EQ(code, test.Error);
        EXPECT_EQ(Targets(), test.Targets);
    }
}

TEST_F(OAuthJsonBaseTest, AFailureKeepsStatusAndAnswerButNoToken)
{
    // Logging of the account module is switched on so that the log can be searched below. The
    // guard puts the old value back however the test ends, because the setting is shared by the
    // whole process.
    const unsigned modules = Logger::ModulesToLog.exchange(unsigned(Module::Account));
    const auto restore = qScopeGuard([&] { Logger::ModulesToLog = modules; });
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"({"text":"Too busy","next":"/more?access_token=secret1"})", 500, "Too busy"},
        {"<html>Gone</html>", 410, "410"},
        {"Not JSON, access_token=secret1", 200, "JSON"},
    };
    for (const auto& [body, status, message] : cases) {
        Script({Json(body, status)});
        try {
            Api(Token(), Server.Url(), TokenPlace::QueryParameter).GetData<Note>("/me");
            ADD_FAILURE() << body;
        } catch (const AccountRequestException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
            EXPECT_EQ(error.HasHttpStatusCode(HttpStatusCode(status)), status != 200);
            EXPECT_EQ(error.RequestUrl, Server.Url("/me?access_token=*******"));
            // The first eight characters suffice to recognise the answer; what follows may have
            // been altered to hide the token.
            EXPECT_TRUE(error.ResponseData.startsWith(QString(body).left(8)));
            EXPECT_FALSE(error.ToString().contains("secret1")) << error.ToString().toStdString();
        }
    }
    // Proves that answers were really logged. Without it the search for the token below would also
    // pass on an empty log.
    EXPECT_THAT(Home.LogLines().filter("Json Response data: Not JSON"), testing::SizeIs(1));
    EXPECT_THAT(Home.LogLines().filter("secret1"), IsEmpty());
}

TEST_F(OAuthJsonBaseTest, LinksAreFollowedOnlyOnTheServicesOwnServer)
{
    const LoopbackServer elsewhere([](const HttpRequest&) { return Json("{}"); });
    const Api api(Token(), Server.Url("/v1"));

    api.ExecuteGetLink<Note>(Server.Url("/v1/next?page=2"));
    // The refusal comes before anything is sent, as the empty request list of the other server
    // shows; otherwise the token would have travelled there.
    EXPECT_THROW(api.ExecuteGetLink<Note>(elsewhere.Url("/v1/next")), AccountRequestException);
    EXPECT_THROW(api.GetDataRaw<Note>(elsewhere.Url("/v1/next")), AccountRequestException);

    EXPECT_THAT(Targets(), ElementsAre("/v1/next?page=2 Bearer secret1"));
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

TEST_F(OAuthJsonBaseTest, CancellationPassesUnchanged)
{
    std::stop_source cancel;
    cancel.request_stop();
    // Callers tell a cancelled run from a failed one by the type, so it must not be wrapped in an
    // AccountRequestException.
    EXPECT_THROW(Api(Token(), Server.Url(), {}, cancel.get_token()).GetData<Note>("/me"), OperationCanceledException);
}

TEST_F(OAuthJsonBaseTest, AnAccountStoresItsOwnRefreshedTokenAndNoOther)
{
    const auto newAccount = [&] { return std::make_shared<CloudAccount>(Client(), Server.Url()); };
    const auto credentials = [](const char* refreshToken) {
        return AccountSecurityInfo{.OAuth2AccessToken = {{.access_token = "secret1", .refresh_token = refreshToken}}};
    };
    const HttpResponse anna = Json(R"({"text":"anna"})");
    EXPECT_THROW(newAccount()->Create({}, {}, {}), AccountAuthorizationException);

    const auto account = newAccount();
    // The answers serve three calls in turn. Create uses the first, Sync the next three to refresh
    // Anna's token to secret2, and UpdateSecurityInfo the last three, where the refreshed
    // credentials turn out to belong to Bert.
    Script(
        {anna, kRefused, kNewToken, anna, kRefused, Json(R"({"access_token":"bert's"})"), Json(R"({"text":"bert"})")});
    account->Create({}, credentials("of anna"), {});
    account->Init();
    EXPECT_THAT(ErrorsOf(account->Sync({}, SyncParam(SyncReason::UserRefresh))), IsEmpty());
    EXPECT_THROW(account->UpdateSecurityInfo({}, credentials("of bert")), AccountSecurityInfoException);

    const auto restarted = newAccount();
    restarted->Load(account->AccountID());
    // Loaded from the store by a new object. It has the access token from Anna's refresh, her old
    // refresh token, which the answer left out, and nothing from the rejected attempt.
    EXPECT_EQ(restarted->AccountSecurityInfo().OAuth2AccessToken,
              (OAuth2AccessToken{.access_token = "secret2", .refresh_token = "of anna"}));
}

} // namespace
} // namespace Brevant

#include "common/http/CalendarHttpClient.h"

#include "common/async/CallWithTimeout.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/http/JsonHttpWebRequest.h"
#include "common/http/NetworkConnection.h"
#include "common/http/XmlHttpWebRequest.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "platform/Connectivity.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/http/LoopbackServer.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace Brevant {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto kTls = LoopbackServer::Security::SelfSignedTls;

LoopbackServer::Handler Always(const HttpResponse& response)
{
    return [response](const HttpRequest&) { return response; };
}

struct HttpTest : testing::Test
{
    QString Get(const QString& url) const { return client.ExecuteRequest({}, url, HttpMethod::Get).ResponseContent; }

    HttpException FailureOf(const QString& url, const std::optional<QString>& body = std::nullopt) const
    {
        try {
            client.ExecuteRequest({}, url, body ? HttpMethod::Post : HttpMethod::Get, body);
        } catch (const HttpException& error) {
            return error;
        }
        ADD_FAILURE() << "The request succeeded";
        return HttpException("");
    }

    TemporaryHome home;
    ApplicationSettings& settings = ApplicationSettings::Instance();
    CalendarHttpClient client{"text/xml"};
};

TEST_F(HttpTest, SendsBodyAndHeadersAndReturnsTheAnswer)
{
    const LoopbackServer server(Always({207, "answer", {{"ETag", "\"1\""}}}));
    client.AddUserAgentHeader = true;
    client.AuthorizationHeaderToken = "abc";
    client.RequestHeaders = {{"Depth", "1"}};
    const auto response = client.ExecuteRequest({}, server.Url("/a%2Fb c?x=1%2B1"), "REPORT", "é", "\"act\"");

    EXPECT_EQ(response.ResponseContent, "answer");
    EXPECT_EQ(response.ResponseHeaders.Get("etag"), "\"1\"");
    const HttpRequest sent = server.Requests().at(0);
    EXPECT_EQ(sent.Method + ' ' + sent.Target, "REPORT /a%2Fb%20c?x=1%2B1");
    EXPECT_EQ(sent.Body, "\xC3\xA9");
    for (const auto& [name, value] : HttpHeaders{{"User-Agent", "curl/7.54"},
                                                 {"Accept-Language", "en-US"},
                                                 {"Authorization", "Bearer abc"},
                                                 {"Depth", "1"},
                                                 {"SOAPAction", "\"act\""},
                                                 {"Content-Type", "text/xml; charset=utf-8"}})
        EXPECT_EQ(sent.Header(name), value);
}

TEST_F(HttpTest, PlainRequestsShareAConnectionButNoCookies)
{
    const LoopbackServer server(Always({200, "", {{"Set-Cookie", "id=1"}}}));
    JsonHttpWebRequest::Execute({}, server.Url(), HttpMethod::Get);
    JsonHttpWebRequest::Execute({}, server.Url(), HttpMethod::Put);

    const HttpRequest second = server.Requests().at(1);
    EXPECT_EQ(second.Connection, 1);
    EXPECT_EQ(second.Header("Content-Length"), "0");
    for (const char* name : {"Cookie", "Content-Type", "User-Agent", "Authorization"})
        EXPECT_FALSE(second.Headers.Contains(name)) << name;
}

TEST_F(HttpTest, DecodesCompressionAndCharacterSets)
{
    const std::pair<QByteArray, HttpHeaders> answers[] = {
        {"\xC3\xA9€", {}},
        {"\xEF\xBB\xBF\xC3\xA9€", {{"Content-Type", "text/plain; charset=iso-8859-1"}}},
        {"\xE9\x80", {{"Content-Type", "text/plain; Charset=\"windows-1252\""}}},
        {"\xC3\xA9€", {{"Content-Type", "text/plain; charset=nonsense"}}},
        {qCompress("é€").sliced(4), {{"Content-Encoding", "deflate"}}},
    };
    for (const auto& [body, headers] : answers)
        EXPECT_EQ(Get(LoopbackServer(Always({200, body, headers})).Url()), "é€");

    client.ResponseEncoding = QStringConverter::Utf8;
    EXPECT_EQ(Get(LoopbackServer(Always({200, "é", {{"Content-Type", "text/plain; charset=iso-8859-1"}}})).Url()), "é");
}

TEST_F(HttpTest, AFailureCarriesTheAnswer)
{
    const LoopbackServer missing(Always(HttpResponse::Text("gone fishing", 404)));
    const HttpException error = FailureOf(missing.Url("/x"));
    EXPECT_TRUE(error.HasHttpStatusCode(HttpStatusCode::NotFound));
    EXPECT_EQ(error.ReasonPhrase, "Not Found");
    EXPECT_EQ(error.ResponseContent, "gone fishing");
    EXPECT_THAT(error.Data(), testing::IsSupersetOf(
                                  {std::pair<QString, QString>{"StatusCode", "NotFound"}, {"Url", missing.Url("/x")}}));

    const LoopbackServer locked(Always(
        {401,
         "",
         {{"WWW-Authenticate", "Negotiate"}, {"WWW-Authenticate", "Basic realm=\"a, b\", charset=\"UTF-8\", NTLM"}}}));
    EXPECT_THAT(FailureOf(locked.Url()).WwwAuthenticate,
                ElementsAre("Negotiate", "Basic realm=\"a, b\", charset=\"UTF-8\"", "NTLM"));
}

TEST_F(HttpTest, AnAnswerThatIsCutShortIsAFailure)
{
    const LoopbackServer server(Always({200, "half", {{"Content-Length", "8"}, {"Connection", "close"}}}));
    EXPECT_FALSE(FailureOf(server.Url()).StatusCode);
}

TEST_F(HttpTest, OnlyARefusedConnectionIsTriedThreeTimes)
{
    const LoopbackServer dropping(
        [](const HttpRequest& request) { return request.Method == "GET" ? HttpResponse() : HttpResponse::Drop(); });
    Get(dropping.Url());
    EXPECT_FALSE(FailureOf(dropping.Url(), "create").StatusCode);
    EXPECT_THAT(dropping.Requests(), SizeIs(2));

    Logger::ModulesToLog = unsigned(Module::Network);
    EXPECT_FALSE(FailureOf(LoopbackServer::RefusingUrl()).StatusCode);
    EXPECT_THAT(home.LogLines().filter("Attempt"), SizeIs(3));
}

TEST_F(HttpTest, AnOutageIsNotedOnceAndSoIsItsEnd)
{
    const LoopbackServer server(Always({}));
    Get(server.Url());
    const auto earlier = home.UsageEvents().size();
    home.SetDeploymentSetting("Network/ProbeUrl", server.Url("/probe"));
    FailureOf(LoopbackServer::RefusingUrl());
    FailureOf(LoopbackServer::RefusingUrl());
    Get(server.Url());

    QStringList events;
    for (const Report& event : home.UsageEvents() | std::views::drop(earlier))
        events << event.Name + ' ' + event.Property("Label");
    EXPECT_THAT(events, ElementsAre("ErrorConnectionNotEstablished 127.0.0.1",
                                    "ErrorConnectionNotEstablishedRecovered 127.0.0.1"));
}

TEST_F(HttpTest, ASilentServerEndsInCancellationOrTimeOut)
{
    const LoopbackServer server(Always(HttpResponse::Stall()));
    std::stop_source source;
    const std::jthread canceller([&] { server.WaitForRequests(1) && source.request_stop(); });
    EXPECT_THAT([&] { client.ExecuteRequest(source.get_token(), server.Url(), HttpMethod::Get); },
                testing::ThrowsMessage<OperationCanceledException>(testing::StrEq("Cancel ExecuteRequest")));

    const auto request = [&](std::stop_token stop) {
        return client.ExecuteRequest(stop, server.Url(), HttpMethod::Get);
    };
    EXPECT_THROW(CallWithTimeout(request, 20ms), TimeoutException);

    client.StallTimeout = 1s;
    EXPECT_FALSE(FailureOf(server.Url()).StatusCode);
}

TEST_F(HttpTest, RefusesBadAddressesAndHeadersWithNothingSent)
{
    const LoopbackServer server(Always({}));
    for (const char* url : {"", "/path", "file:///etc/passwd", "ftp://127.0.0.1/", "http://", "http://exa mple/"})
        EXPECT_THROW(Get(url), FormatException) << url;

    client.RequestHeaders = {{"If-Match", "1\r\nX-Evil: 1"}};
    EXPECT_THROW(Get(server.Url()), FormatException);
    client.RequestHeaders = {};
    client.AuthorizationHeaderToken = "a\nb";
    EXPECT_THROW(Get(server.Url()), FormatException);
    client.AuthorizationHeaderToken.reset();

    settings.HttpsOnly.Set(true);
    EXPECT_THAT([&] { Get(server.Url()); },
                testing::ThrowsMessage<Exception>(testing::Eq(Localizer::GetString("HttpsOnlyMessage").toStdString())));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpTest, ASelfSignedCertificatePassesOnlyWithValidationOff)
{
    const LoopbackServer server(Always(HttpResponse::Text("secure")), kTls);
    settings.HttpsOnly.Set(true);
    settings.ValidateCertificates.Set(false);
    EXPECT_EQ(Get(server.Url().toUpper()), "secure");

    // Not even the connection that is still open may be used.
    settings.ValidateCertificates.Set(true);
    EXPECT_THAT(FailureOf(server.Url()).what(), HasSubstr("certificate"));
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(HttpTest, RedirectsKeepOrChangeTheMethodByTheirStatus)
{
    LoopbackServer server([](const HttpRequest& request) {
        const auto status = request.Query("status");
        return status ? HttpResponse::Redirect("../new", status->toInt())
                      : HttpResponse::Text(request.Method + request.Text());
    });
    const std::tuple<const char*, int, const char*> cases[] = {
        {"POST", 302, "GET"}, {"POST", 307, "POST body"}, {"PUT", 301, "PUT body"}, {"PUT", 303, "GET"}};
    for (const auto& [method, status, expected] : cases) {
        const QString url = server.Url("/old/x?status=" + QString::number(status));
        EXPECT_EQ(client.ExecuteRequest({}, url, method, " body").ResponseContent, expected);
    }

    client.AllowAutoRedirect = false;
    EXPECT_EQ(FailureOf(server.Url("/x?status=301")).Location, "../new");
}

TEST_F(HttpTest, ARedirectCannotEscapeTheRules)
{
    const LoopbackServer other(Always({401, "", {{"WWW-Authenticate", "Basic realm=\"x\""}}}));
    const LoopbackServer first(
        [](const HttpRequest& request) { return HttpResponse::Redirect(request.Query("to").value_or("/")); }, kTls);
    settings.ValidateCertificates.Set(false);
    client.AuthorizationHeaderToken = "secret";
    client.ServerCredential = {"ann", "secret"};

    EXPECT_EQ(FailureOf(first.Url("/loop")).StatusCode, HttpStatusCode::Found);
    EXPECT_EQ(first.Requests().back().Header("Authorization"), "Bearer secret");
    EXPECT_THAT(FailureOf(first.Url("/?to=file:///etc/passwd")).what(), HasSubstr("not a web address"));

    FailureOf(first.Url("/?to=" + other.Url()));
    ASSERT_THAT(other.Requests(), SizeIs(1));
    EXPECT_EQ(other.Requests()[0].Header("Authorization"), "");

    settings.HttpsOnly.Set(true);
    EXPECT_EQ(FailureOf(first.Url("/?to=" + other.Url())).Message(), Localizer::GetString("HttpsOnlyMessage"));
    EXPECT_THAT(other.Requests(), SizeIs(1));
}

TEST_F(HttpTest, BasicIsSentOnRequestAndFromThenOnUnasked)
{
    const LoopbackServer server([](const HttpRequest& request) {
        if (request.Header("Authorization") == "Basic " + QByteArray("corp\\ann:pä:ss").toBase64())
            return HttpResponse::Text(request.Text());
        return HttpResponse{
            401, "who?", {{"WWW-Authenticate", "Negotiate"}, {"WWW-Authenticate", "Basic realm=\"x\""}}};
    });
    client.ServerCredential = {"ann", "pä:ss", "corp"};
    EXPECT_EQ(client.ExecuteRequest({}, server.Url(), HttpMethod::Put, "one").ResponseContent, "one");
    EXPECT_EQ(client.ExecuteRequest({}, server.Url(), HttpMethod::Put, "two").ResponseContent, "two");
    EXPECT_THAT(server.Requests(), SizeIs(3));

    client.ServerCredential->Password = "wrong";
    for (const int requests : {4, 6}) {
        const HttpException error = FailureOf(server.Url());
        EXPECT_EQ(error.StatusCode, HttpStatusCode::Unauthorized);
        EXPECT_EQ(error.ResponseContent, "who?");
        EXPECT_THAT(server.Requests(), SizeIs(requests));
    }

    client.ServerCredential.reset();
    EXPECT_NO_THROW(Get(server.Url().replace("://", "://corp%5Cann:p%C3%A4%3Ass@")));
}

/// As RFC 7616 checks an answer to a challenge with qop "auth" and MD5.
bool IsDigestOf(const QString& authorization, const QString& method, const QString& password)
{
    QHash<QString, QString> field;
    static const QRegularExpression pair(R"re((\w+)=(?:"([^"]*)"|([^,\s]*)))re");
    for (const QRegularExpressionMatch& match : pair.globalMatch(authorization))
        field[match.captured(1)] = match.captured(2) + match.captured(3);
    const auto md5 = [](const QString& text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
    };
    const QString secret = md5(field["username"] + ':' + field["realm"] + ':' + password);
    const QString request = md5(method + ':' + field["uri"]);
    return authorization.startsWith("Digest ") && field["nonce"] == "n1" &&
           field["response"] == md5(QStringList{secret, "n1", field["nc"], field["cnonce"], "auth", request}.join(':'));
}

TEST_F(HttpTest, DigestIsAnsweredWithoutThePassword)
{
    const LoopbackServer server([](const HttpRequest& request) {
        if (IsDigestOf(request.Header("Authorization"), request.Method, "pä:ss"))
            return HttpResponse::Text("in");
        return HttpResponse{401, "", {{"WWW-Authenticate", R"(Digest realm="r", nonce="n1", qop="auth")"}}};
    });
    EXPECT_EQ(Get(server.Url("/feed.ics").replace("://", "://ann:p%C3%A4%3Ass@")), "in");
    client.ServerCredential = {"ann", "pä:ss"};
    EXPECT_EQ(client.ExecuteRequest({}, server.Url("/ews"), HttpMethod::Post, "x").ResponseContent, "in");
    for (const HttpRequest& request : server.Requests())
        EXPECT_THAT(request.Header("Authorization").toStdString(),
                    testing::AnyOf(IsEmpty(), testing::StartsWith("Digest ")));
}

TEST_F(HttpTest, NtlmSignsInOnceForAllRequestsOfAThread)
{
    std::set<int> signedIn;
    const LoopbackServer server([&](const HttpRequest& request) {
        const QByteArray message = QByteArray::fromBase64(request.Header("Authorization").mid(5).toLatin1());
        const int type = message.size() > 8 ? message[8] : 0;
        if (type == 3)
            signedIn.insert(request.Connection);
        if (type != 1 && signedIn.contains(request.Connection))
            return HttpResponse::Text(request.Text());
        const QByteArray challenge =
            QByteArray::fromHex("4e544c4d53535000 02000000 0000000000000000 01020000 0123456789abcdef");
        return HttpResponse{401,
                            "",
                            {{"WWW-Authenticate", "Negotiate"},
                             {"WWW-Authenticate", type == 1 ? "NTLM " + challenge.toBase64() : "NTLM"}}};
    });
    client.ServerCredential = {"ann", "secret", "corp"};
    EXPECT_EQ(client.ExecuteRequest({}, server.Url(), HttpMethod::Post, "one").ResponseContent, "one");
    const auto forSignIn = server.Requests().size();
    EXPECT_EQ(client.ExecuteRequest({}, server.Url(), HttpMethod::Post, "two").ResponseContent, "two");
    EXPECT_THAT(server.Requests(), SizeIs(forSignIn + 1));

    // Another user must not ride on that connection.
    client.ServerCredential->UserName = "bob";
    Get(server.Url());
    EXPECT_THAT(signedIn, SizeIs(2));
}

TEST_F(HttpTest, NegotiateWithoutATicketIsARefusal)
{
    const LoopbackServer server(Always({401, "", {{"WWW-Authenticate", "Negotiate"}}}));
    client.ServerCredential = {"ann", "secret"};
    EXPECT_EQ(FailureOf(server.Url()).StatusCode, HttpStatusCode::Unauthorized);
}

TEST_F(HttpTest, NoSecretReachesTheLogOrTheReport)
{
    const LoopbackServer server(Always(HttpResponse::Json(R"({"refresh_token": "SECRET", "code": "Busy"})", 500)));
    const HttpException error = FailureOf(server.Url("/?access_token=SECRET&key=SECRET"),
                                          "code=SECRET&client_secret=SECRET&grant_type=authorization_code");
    GlobalExceptionHandler::HandleUnexpectedError(error);
    Logger::LogInfo(error.RequestUrl);

    const std::string written = (home.ErrorReports().at(0).Details + home.LogLines().join('\n')).toStdString();
    EXPECT_THAT(written, Not(HasSubstr("SECRET")));
    EXPECT_THAT(written, HasSubstr("grant_type=authorization_code"));
    EXPECT_THAT(written, HasSubstr("Busy"));
}

struct Greeting
{
    static constexpr auto kXmlName = "Greeting";
    QString Name;

    static void Describe(FieldList<Greeting>& field) { field("Name", &Greeting::Name); }
};

TEST_F(HttpTest, XmlRecordsTravelWithoutADeclaration)
{
    const LoopbackServer echo([](const HttpRequest& request) { return HttpResponse::Xml(request.Text()); });
    EXPECT_EQ(XmlHttpWebRequest::Execute<Greeting>({}, echo.Url(), HttpMethod::Post, {}, Greeting{"a<b"}).Name, "a<b");
    EXPECT_TRUE(echo.Requests().at(0).Body.startsWith("<Greeting"));
}

TEST_F(HttpTest, AMissingNetworkIsToldFromAMissingInternet)
{
    EXPECT_NO_THROW(NetworkConnection::CheckNetworkAvailable());
    Connectivity::Override(ConnectivityLevel::NoNetwork);
    EXPECT_THROW(NetworkConnection::CheckNetworkAvailable(), NoNetworkAvailableException);
    Connectivity::Override(ConnectivityLevel::NoInternet);
    EXPECT_THROW(NetworkConnection::CheckNetworkAvailable(), NoInternetAvailableException);
    EXPECT_FALSE(NetworkConnection::IsInternetAvailable());
}

} // namespace
} // namespace Brevant

#include "common/http/CalendarHttpClient.h"

#include "common/http/HttpRequestRetrier.h"
#include "common/logging/Secrets.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Culture.h"

#include <QRegularExpression>

namespace Brevant {
namespace {

using HttpTransport::Request;
using HttpTransport::Response;

constexpr int kMaxRedirects = 10;

void CheckAddress(const QUrl& url, bool allowPlainHttp = false)
{
    if (!url.isValid() || url.isRelative())
        throw FormatException("The address is not valid");
    if (url.scheme() != "https" && !allowPlainHttp && ApplicationSettings::Instance().HttpsOnly())
        throw InsecureAddressException(Localizer::GetString("HttpsOnlyMessage"));
    if ((url.scheme() != "https" && url.scheme() != "http") || url.host().isEmpty())
        throw FormatException("The address is not a web address: " + MaskSecrets(url.toDisplayString()));
}

/// Tokens and entity tags come from servers; a line break in one would start a header of its own.
void CheckHeaders(const Request& request)
{
    static const QRegularExpression token(R"(\A[\w!#$%&'*+.^`|~-]+\z)");
    static const QRegularExpression lineBreak(R"([\r\n\0])");
    if (!request.Method.contains(token))
        throw FormatException("The request's method is not valid");
    for (const auto& [name, value] : request.Headers) {
        if (!name.contains(token) || value.contains(lineBreak))
            throw FormatException("The request header " + name.simplified() + " is not valid");
    }
}

HttpHeaders HeadersOf(const CalendarHttpClient& client, bool hasBody, const std::optional<QString>& soapAction)
{
    HttpHeaders headers;
    if (client.AddUserAgentHeader)
        headers.Add("User-Agent", "curl/7.54");
    headers.Add("Accept-Language", Culture::Name());
    if (client.AuthorizationHeaderToken)
        headers.Add("Authorization", "Bearer " + *client.AuthorizationHeaderToken);
    if (const QString& type = client.MediaType; hasBody && !type.isEmpty())
        headers.Add("Content-Type", type.contains("charset=", Qt::CaseInsensitive) ? type : type + "; charset=utf-8");
    if (soapAction)
        headers.Add("SOAPAction", *soapAction);
    for (const auto& [name, value] : client.RequestHeaders)
        headers.Remove(name);
    for (const auto& [name, value] : client.RequestHeaders)
        headers.Add(name, value);
    return headers;
}

/// A subscription address may carry its own, as "https://user:password@host/".
std::optional<HttpCredential> CredentialIn(const QUrl& url)
{
    return url.userName().isEmpty() ? std::nullopt : std::optional(HttpCredential{url.userName(), url.password()});
}

/// The same scheme, host and port, or the step from http up to https on that host.
bool IsSameServer(const QUrl& from, const QUrl& to)
{
    if (from.host() != to.host())
        return false;
    if (from.scheme() != to.scheme())
        return to.scheme() == "https";
    const int defaultPort = to.scheme() == "https" ? 443 : 80;
    return from.port(defaultPort) == to.port(defaultPort);
}

bool IsRedirect(const Response& response)
{
    const int status = response.Status;
    return ((status >= 301 && status <= 303) || status == 307 || status == 308) &&
           response.Headers.Contains("Location");
}

void FollowRedirect(Request& request, const Response& redirect)
{
    const QUrl target = request.Url.resolved(QUrl(*redirect.Headers.Get("Location")));
    CheckAddress(target);
    if (!IsSameServer(request.Url, target)) {
        request.Credential.reset();
        request.Headers.Remove("Authorization");
    }
    if (redirect.Status == 303 || (redirect.Status < 303 && request.Method == HttpMethod::Post)) {
        request.Method = HttpMethod::Get;
        request.Body.reset();
        request.Headers.Remove("Content-Type");
    }
    request.Url = target;
}

/// Leaves in `request` the one that was answered.
Response Send(Request& request, bool followRedirects, const std::stop_token& stop)
{
    for (int redirects = 0;; ++redirects) {
        Response response = HttpRequestRetrier::ExecuteRequest(request, stop);
        if (!followRedirects || !IsRedirect(response) || redirects == kMaxRedirects)
            return response;
        FollowRedirect(request, response);
    }
}

/// A byte-order mark decides, then the caller, then the declared character set; otherwise it is UTF-8.
QString DecodeBody(const Response& response, std::optional<QStringConverter::Encoding> encoding)
{
    if (const auto marked = QStringConverter::encodingForData(response.Body))
        encoding = marked;
    if (encoding)
        return QStringDecoder(*encoding).decode(response.Body);
    static const QRegularExpression charset(R"(charset\s*=\s*"?([\w.:-]+))", QRegularExpression::CaseInsensitiveOption);
    const QString name = charset.match(response.Headers.Get("Content-Type").value_or("")).captured(1);
    QStringDecoder declared(name.isEmpty() ? "UTF-8" : name.toLatin1().constData());
    return declared.isValid() ? declared.decode(response.Body) : QString::fromUtf8(response.Body);
}

/// One header may hold several challenges, and a challenge several parameters, all parted by commas.
QStringList SplitChallenges(const QString& header)
{
    static const QRegularExpression item(R"((?:[^,"]++|"(?:[^"\\]++|\\.)*+"?)++)");
    static const QRegularExpression parameter(R"(\A[\w-]+\s*=)");
    QStringList challenges;
    for (const QRegularExpressionMatch& match : item.globalMatch(header)) {
        const QString text = match.captured().trimmed();
        if (!challenges.isEmpty() && text.contains(parameter))
            challenges.last() += ", " + text;
        else if (!text.isEmpty())
            challenges << text;
    }
    return challenges;
}

HttpException StatusError(const Response& response, const QString& content)
{
    HttpException error(QString("Response status code does not indicate success: %1 (%2).")
                            .arg(QString::number(response.Status), response.ReasonPhrase));
    error.StatusCode = HttpStatusCode(response.Status);
    error.ReasonPhrase = response.ReasonPhrase;
    error.ResponseContent = content;
    error.ResponseHeaders = response.Headers;
    error.Location = response.Headers.Get("Location");
    error.WwwAuthenticate = SplitChallenges(response.Headers.Get("WWW-Authenticate").value_or(""));
    return error;
}

} // namespace

CalendarHttpClient::CalendarHttpClient(QString mediaType, std::optional<HttpCredential> serverCredential)
    : MediaType(std::move(mediaType)), ServerCredential(std::move(serverCredential))
{
}

CalendarWebResponse CalendarHttpClient::ExecuteRequest(std::stop_token stop, const QString& url, const QString& method,
                                                       const std::optional<QString>& requestContent,
                                                       const std::optional<QString>& soapAction) const
{
    const QUrl address(url.trimmed());
    const Request request{.Url = address,
                          .Method = method,
                          .Headers = HeadersOf(*this, requestContent.has_value(), soapAction),
                          .Body = requestContent ? std::optional(requestContent->toUtf8()) : std::nullopt,
                          .Credential = ServerCredential ? ServerCredential : CredentialIn(address),
                          .ValidateCertificates = ApplicationSettings::Instance().ValidateCertificates(),
                          .SendOnlyOnce = SendOnlyOnce,
                          .ConnectTimeout = ConnectTimeout,
                          .StallTimeout = StallTimeout};
    CheckAddress(address, AllowPlainHttp);
    CheckHeaders(request);

    const auto withRequest = [&](HttpException error) {
        error.RequestUrl = url;
        error.HttpMethod = method;
        error.RequestContent = requestContent;
        error.AddReportData();
        return error;
    };
    Response response;
    Request answered = request;
    try {
        response = Send(answered, AllowAutoRedirect, stop);
    } catch (const OperationCanceledException&) {
        throw OperationCanceledException("Cancel ExecuteRequest", std::current_exception());
    } catch (const Exception& error) {
        throw withRequest(HttpException(error.Message(), std::current_exception()));
    }
    const QString content = DecodeBody(response, ResponseEncoding);
    if (!response.IsSuccess())
        throw withRequest(StatusError(response, content));
    return {content, std::move(response.Headers), HttpStatusCode(response.Status), answered.Url};
}

void CalendarHttpClient::SetRetryPause(std::chrono::milliseconds pause)
{
    HttpRequestRetrier::SetPause(pause);
}

} // namespace Brevant

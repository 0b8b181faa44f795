#include "dav/DavConnection.h"

#include "accounts/web/OAuth2.h"
#include "common/http/CalendarHttpClient.h"
#include "dav/DavException.h"

#include <libpsl.h>

namespace Brevant::Dav {
namespace {

constexpr int kMaxRedirects = 5;

/// "icloud.com" for "p07-caldav.icloud.com". An IP address or a name without a dot stands for itself.
QByteArray RegistrableDomain(const QUrl& url)
{
    const QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    const bool isAddress = host.contains(':') || (!host.isEmpty() && host.back() >= '0' && host.back() <= '9');
    static const std::unique_ptr<psl_ctx_t, decltype(&psl_free)> suffixes(psl_latest(nullptr), psl_free);
    const char* domain = isAddress ? nullptr : psl_registrable_domain(suffixes.get(), host.constData());
    return domain ? QByteArray(domain) : host;
}

/// A server behind a proxy answers 307 or 308 for a path that has moved as often as 301 or 302. Each is followed with
/// the same method and body.
bool IsFollowed(HttpStatusCode redirect)
{
    using enum HttpStatusCode;
    return redirect == MovedPermanently || redirect == Found || redirect == TemporaryRedirect ||
           redirect == PermanentRedirect;
}

bool IsDowngrade(const QUrl& from, const QUrl& to)
{
    return from.scheme() == "https" && to.scheme() != "https";
}

/// A short text that the server gave as the reason. A page of XML or HTML is no message: only the log shows it.
QString ReasonIn(const QString& answer)
{
    constexpr qsizetype kLongestReason = 200;
    const QString text = answer.simplified();
    if (text.isEmpty())
        return " : NO RESPONSE";
    return text.contains(u'<') || text.size() > kLongestReason ? QString() : " : " + text;
}

DavAccountRequestException RequestFailure(const DavRequest& request, const QString& message, const QString& answer)
{
    return {message + ReasonIn(answer),          request.Method, request.Url.toString(QUrl::RemovePassword),
            request.Content.value_or(QString()), answer,         std::current_exception()};
}

} // namespace

bool MayReceiveCredentials(const QUrl& url, const QUrl& accountUrl)
{
    return !IsDowngrade(accountUrl, url) &&
           (url.host() == accountUrl.host() || RegistrableDomain(url) == RegistrableDomain(accountUrl));
}

DavConnection::DavConnection(std::stop_token cancel, QUrl accountUrl)
    : cancel_(std::move(cancel)), accountUrl_(std::move(accountUrl))
{
}

CalendarWebResponse DavConnection::Request(DavRequest request)
{
    int redirects = 0;
    bool wasRefused = false;
    while (true) {
        try {
            return Send(request);
        } catch (const HttpException& error) {
            if (error.Location && error.StatusCode && IsFollowed(*error.StatusCode) && redirects++ < kMaxRedirects)
                request.Url = request.Url.resolved(QUrl(*error.Location));
            else if (error.HasHttpStatusCode(HttpStatusCode::Unauthorized) && !std::exchange(wasRefused, true))
                OnUnauthorized(error);
            else
                throw RequestFailure(request, error.Message(), error.ResponseContent);
        } catch (const OperationCanceledException&) {
            throw;
        } catch (const Exception& error) {
            throw RequestFailure(request, error.Message(), {});
        }
    }
}

CalendarWebResponse DavConnection::Send(const DavRequest& request) const
{
    if (IsDowngrade(accountUrl_, request.Url))
        throw Exception("The server refers to an address that is not secure");

    CalendarHttpClient client(request.ContentType);
    client.AddUserAgentHeader = true;
    client.AllowAutoRedirect = false;
    client.ResponseEncoding = QStringConverter::Utf8;
    client.RequestHeaders = request.Headers;
    if (MayReceiveCredentials(request.Url, accountUrl_))
        client.RequestHeaders.Set("Authorization", Authorization());
    return client.ExecuteRequest(cancel_, request.Url.toString(QUrl::FullyEncoded), request.Method, request.Content);
}

DavBasicConnection::DavBasicConnection(std::stop_token cancel, QUrl accountUrl, const QString& username,
                                       const QString& password)
    : DavConnection(std::move(cancel), std::move(accountUrl)),
      authorization_("Basic " + QString(username + u':' + password).toUtf8().toBase64())
{
}

void DavBasicConnection::OnUnauthorized(const HttpException& refusal)
{
    const QStringList& challenges = refusal.WwwAuthenticate;
    if (challenges.size() == 1 && challenges.front().section(u' ', 0, 0).toLower() == "digest") {
        throw AccountAuthorizationException(
            AccountAuthorizationErrorCode::DigestNotSupported,
            "Digest authentication not supported, please try to enable Basic authentication on your server.");
    }
    throw AccountAuthorizationException(AccountAuthorizationErrorCode::Unknown, "Not authorized");
}

DavGoogleConnection::DavGoogleConnection(std::stop_token cancel, QUrl accountUrl, std::shared_ptr<IOAuthToken> token)
    : DavConnection(std::move(cancel), std::move(accountUrl)), token_(std::move(token))
{
}

QString DavGoogleConnection::Authorization() const
{
    return "Bearer " + token_->GetAccessTokenString();
}

void DavGoogleConnection::OnUnauthorized(const HttpException&)
{
    RefreshRefusedToken(cancel_, *token_);
}

} // namespace Brevant::Dav

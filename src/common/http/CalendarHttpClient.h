#pragma once

#include "common/http/HttpException.h"
#include "common/http/HttpTypes.h"

#include <QStringConverter>
#include <chrono>
#include <stop_token>

namespace Brevant {

/// The way every request leaves the application. It blocks, so it belongs on a worker thread.
///
/// It speaks http and https only, obeys the settings "HttpsOnly" (on every hop of a redirect) and
/// "ValidateCertificates", keeps neither cookies nor a cache, and never lets credentials follow a
/// redirect to another server. A connection that cannot be established is tried three times.
/// Connections belong to the calling thread and serve its next requests, whichever object sends them.
class CalendarHttpClient
{
public:
    explicit CalendarHttpClient(QString mediaType = {}, std::optional<HttpCredential> serverCredential = std::nullopt);

    /// Sends `requestContent`, when given, as UTF-8.
    ///
    /// Throws `HttpException` for a status outside 200-299 and for a transport failure,
    /// `OperationCanceledException` as soon as `stop` is requested, and a plain error, with nothing sent, for
    /// an address or header that is not allowed.
    CalendarWebResponse ExecuteRequest(std::stop_token stop, const QString& url, const QString& method,
                                       const std::optional<QString>& requestContent = std::nullopt,
                                       const std::optional<QString>& soapAction = std::nullopt) const;

    bool AddUserAgentHeader = false;
    bool AllowAutoRedirect = true;
    /// For a request that tells nothing and whose answer is not trusted: "HttpsOnly" does not hold for its address.
    bool AllowPlainHttp = false;
    /// For a request that creates something: when its connection breaks before the answer, it fails instead of being
    /// sent again.
    bool SendOnlyOnce = false;
    /// Of the request body.
    QString MediaType;
    std::optional<HttpCredential> ServerCredential;
    /// Sent as a bearer token.
    std::optional<QString> AuthorizationHeaderToken;
    /// Overrides the character set that the response declares.
    std::optional<QStringConverter::Encoding> ResponseEncoding;
    HttpHeaders RequestHeaders;

    std::chrono::seconds ConnectTimeout{20};
    /// How long the server may stay silent once connected.
    std::chrono::seconds StallTimeout{100};

    /// Changes the pause between connection attempts (one second) for the whole process, so that
    /// tests of an unreachable server need not sit it out.
    static void SetRetryPause(std::chrono::milliseconds pause);
};

} // namespace Brevant

#pragma once

#include "common/errors/Exception.h"
#include "common/http/HttpTypes.h"

#include <QUrl>
#include <chrono>
#include <stop_token>

/// One exchange with one server, on libcurl. `CalendarHttpClient` adds the rules; nothing else sends with this.
namespace Brevant::HttpTransport {

struct Request
{
    QUrl Url;
    QString Method;
    HttpHeaders Headers;
    std::optional<QByteArray> Body;
    std::optional<HttpCredential> Credential;
    bool ValidateCertificates = true;
    bool SendOnlyOnce = false;
    std::chrono::seconds ConnectTimeout;
    std::chrono::seconds StallTimeout;
};

struct Response
{
    int Status = 0;
    QString ReasonPhrase;
    HttpHeaders Headers;
    /// Decompressed.
    QByteArray Body;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

/// No complete answer came.
struct TransportException : Exception
{
    using Exception::Exception;
};

/// The server refused the connection or never took it, so it has seen nothing of the request.
struct ConnectException : TransportException
{
    using TransportException::TransportException;
};

/// The server's certificate is not trusted, has expired or names another host.
struct CertificateException : TransportException
{
    using TransportException::TransportException;
};

/// Sends the request, answers authentication challenges and returns the answer whatever its status. Follows no
/// redirect. Throws one of the errors above, or `OperationCanceledException`.
Response Send(const Request& request, const std::stop_token& stop);

} // namespace Brevant::HttpTransport

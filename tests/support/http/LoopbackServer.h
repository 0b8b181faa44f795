#pragma once

#include "common/http/HttpTypes.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

namespace Brevant {

/// A request as the server received it.
struct HttpRequest
{
    QString Method;
    /// Path and query, still percent-encoded.
    QString Target;
    HttpHeaders Headers;
    QByteArray Body;
    /// Counts the server's connections from 1.
    int Connection = 0;

    /// The decoded path without the query.
    QString Path() const;
    /// The decoded value of a query parameter.
    std::optional<QString> Query(const QString& name) const;
    /// The decoded value of a field of a form body.
    std::optional<QString> Form(const QString& name) const;
    /// Empty when the header is missing.
    QString Header(const QString& name) const;
    QString Text() const;
};

/// What the server does with a request. Content-Length is added unless it is given.
struct HttpResponse
{
    enum class Action {
        Answer,
        /// Closes the connection without a word.
        Drop,
        /// Says nothing until the client or the server goes away.
        Stall,
    };

    int Status = 200;
    QByteArray Body = {};
    HttpHeaders Headers = {};
    Action Do = Action::Answer;

    static HttpResponse Text(const QString& body, int status = 200, const QString& mediaType = "text/plain");
    static HttpResponse Json(const QString& body, int status = 200);
    static HttpResponse Xml(const QString& body, int status = 200);
    static HttpResponse Redirect(const QString& location, int status = 302);
    static HttpResponse Drop();
    static HttpResponse Stall();
};

/// A real HTTP/1.1 server with keep-alive on a free port of 127.0.0.1, the base of every fake service.
///
/// The handler runs on the server's threads, but for one request at a time, so a fake needs no lock
/// of its own. An exception from it is answered with status 500. Declare the server after the state
/// its handler uses.
class LoopbackServer
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    enum class Security {
        Plain,
        /// TLS with a self-signed certificate: clients need the setting "ValidateCertificates" off.
        SelfSignedTls,
    };

    explicit LoopbackServer(Handler handler, Security security = Security::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by `path`.
    QString Url(const QString& path = {}) const;
    int Port() const;

    /// Every request so far, in the order of arrival.
    std::vector<HttpRequest> Requests() const;
    void ClearRequests();

    /// Blocks until that many requests have arrived; false after ten seconds without them.
    bool WaitForRequests(std::size_t count) const;

    /// An address on which connections are refused.
    static QString RefusingUrl();

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace Brevant

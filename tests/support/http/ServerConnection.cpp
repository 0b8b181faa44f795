/*
 * Serves the server's end of HTTP/1.1 over a plain socket or, when `tls_` is set, over TLS.
 * ReadRequest gathers bytes in `received_` through ReadMore until a head and its body are
 * complete, and Write sends the answer. Bytes beyond one request stay in `received_`, so the next
 * ReadRequest starts with them. A read or write that returns zero or less counts as the end of the
 * connection.
 */
#include "support/http/ServerConnection.h"

#include <sys/socket.h>

#include <array>

namespace Brevant {
namespace {

/// "Not Found" from the status's name.
QString ReasonPhrase(int status)
{
    // Matches the empty place between a lower and an upper case letter, so that the replacement
    // adds a space and loses no letter. A name in capitals alone has no such place and stays as it
    // is.
    static const QRegularExpression wordBoundary("(?<=[a-z])(?=[A-Z])");
    return EnumName(HttpStatusCode(status)).replace(wordBoundary, " ");
}

HttpRequest ParseHead(const QString& head)
{
    QStringList lines = head.split("\r\n");
    const QString requestLine = lines.takeFirst();
    HttpRequest request{.Method = requestLine.section(' ', 0, 0), .Target = requestLine.section(' ', 1, 1)};
    // Only the first colon parts name and value, so "Host: localhost:8080" keeps its port.
    for (const QString& line : lines)
        request.Headers.Add(line.section(':', 0, 0), line.section(':', 1).trimmed());
    return request;
}

} // namespace

TlsContext MakeSelfSignedTlsContext()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signs last, since the signature covers the names, dates and public key set above. Signing
    // with the certificate's own key, with the issuer equal to the subject, makes it self-signed.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    TlsContext context(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    // The context takes its own references to certificate and key, so both may be released on
    // return.
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

ServerConnection::ServerConnection(int socket, SSL_CTX* tls)
    : socket_(socket), tls_(tls ? SSL_new(tls) : nullptr, &SSL_free)
{
    if (tls_) {
        SSL_set_fd(tls_.get(), socket);
        // There is no explicit handshake: OpenSSL performs it within the first SSL_read or
        // SSL_write, and for that must know that this is the server's side.
        SSL_set_accept_state(tls_.get());
    }
}

std::optional<HttpRequest> ServerConnection::ReadRequest()
{
    qsizetype headSize = 0;
    while ((headSize = received_.indexOf("\r\n\r\n")) < 0) {
        if (!ReadMore())
            return std::nullopt;
    }
    HttpRequest request = ParseHead(received_.first(headSize));
    received_.remove(0, headSize + 4);

    // Text that is not a number gives 0, and then no body is awaited.
    const qsizetype bodySize = request.Header("Content-Length").toLongLong();
    while (received_.size() < bodySize) {
        if (!ReadMore())
            return std::nullopt;
    }
    request.Body = received_.first(bodySize);
    received_.remove(0, bodySize);
    return request;
}

void ServerConnection::Write(const HttpResponse& response, bool withBody)
{
    QString head = QString("HTTP/1.1 %1 %2\r\n").arg(response.Status).arg(ReasonPhrase(response.Status));
    for (const auto& [name, value] : response.Headers)
        head += name + ": " + value + "\r\n";
    // Counts the body even if `withBody` is false, as in the answer to a HEAD request.
    if (!response.Headers.Contains("Content-Length"))
        head += QString("Content-Length: %1\r\n").arg(response.Body.size());
    const QByteArray message = head.toUtf8() + "\r\n" + (withBody ? response.Body : QByteArray());

    // One call may send only a part, so the loop goes on with the rest.
    for (QByteArrayView rest = message; !rest.isEmpty();) {
        const auto sent = tls_ ? SSL_write(tls_.get(), rest.data(), int(rest.size()))
                               : ::send(socket_.Get(), rest.data(), rest.size(), 0);
        if (sent <= 0)
            return;
        rest = rest.sliced(sent);
    }
}

void ServerConnection::WaitUntilClosed()
{
    while (ReadMore()) {
    }
}

// Leaves the descriptor open, but wakes a read that blocks in another thread, so that its
// ReadRequest or WaitUntilClosed returns.
void ServerConnection::Shutdown()
{
    ::shutdown(socket_.Get(), SHUT_RDWR);
}

bool ServerConnection::ReadMore()
{
    std::array<char, 16 * 1024> buffer;
    const auto size = tls_ ? SSL_read(tls_.get(), buffer.data(), buffer.size())
                           : ::recv(socket_.Get(), buffer.data(), buffer.size(), 0);
    if (size > 0)
        received_.append(buffer.data(), size);
    return size > 0;
}

} // namespace Brevant

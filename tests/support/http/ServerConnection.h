#pragma once

#include "platform/FileDescriptor.h"
#include "support/http/LoopbackServer.h"

#include <openssl/ssl.h>

namespace Brevant {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// A server context with a fresh self-signed certificate.
TlsContext MakeSelfSignedTlsContext();

/// The server's end of one HTTP connection, with blocking reads and writes.
class ServerConnection
{
public:
    /// Takes over the socket; `tls` may be null.
    ServerConnection(int socket, SSL_CTX* tls);

    /// None once the connection has ended.
    std::optional<HttpRequest> ReadRequest();
    void Write(const HttpResponse& response, bool withBody);
    void WaitUntilClosed();

    /// Ends the connection, from any thread.
    void Shutdown();

private:
    bool ReadMore();

    FileDescriptor socket_;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_;
    QByteArray received_;
};

} // namespace Brevant

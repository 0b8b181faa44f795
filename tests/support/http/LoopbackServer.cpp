#include "support/http/LoopbackServer.h"

#include "common/web/UrlParam.h"
#include "platform/PlatformError.h"
#include "support/http/ServerConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <csignal>
#include <list>

namespace Brevant {
namespace {

/// A socket that holds a free port of 127.0.0.1.
struct BoundSocket
{
    BoundSocket()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(Socket.Get(), generic, size) != 0 || ::getsockname(Socket.Get(), generic, &size) != 0)
            throw PlatformError::FromErrno("bind a loopback port");
        Port = ntohs(address.sin_port);
    }

    FileDescriptor Socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int Port = 0;
};

/// A copy that shares no text with the request, so that the server's thread may drop the request while a test reads
/// the copy.
HttpRequest Unshared(const HttpRequest& request)
{
    const auto copy = []<class Text>(const Text& text) {
        return text.isNull() ? Text() : Text(text.data(), text.size());
    };
    HttpRequest unshared{.Method = copy(request.Method),
                         .Target = copy(request.Target),
                         .Body = copy(request.Body),
                         .Connection = request.Connection};
    for (const auto& [name, value] : request.Headers)
        unshared.Headers.Add(copy(name), copy(value));
    return unshared;
}

} // namespace

QString HttpRequest::Path() const
{
    return QUrl::fromPercentEncoding(Target.section('?', 0, 0).toUtf8());
}

std::optional<QString> HttpRequest::Query(const QString& name) const
{
    // Clients may encode names too, such as the "$" of "$top".
    const UrlParam query('?' + Target.section('?', 1));
    return query.Contains(name) ? query.Get(name) : query.Get(FormEncode(name));
}

std::optional<QString> HttpRequest::Form(const QString& name) const
{
    return UrlParam('?' + Text()).Get(name);
}

QString HttpRequest::Header(const QString& name) const
{
    return Headers.Get(name).value_or("");
}

QString HttpRequest::Text() const
{
    return QString::fromUtf8(Body);
}

HttpResponse HttpResponse::Text(const QString& body, int status, const QString& mediaType)
{
    return {status, body.toUtf8(), {{"Content-Type", mediaType + "; charset=utf-8"}}};
}

HttpResponse HttpResponse::Json(const QString& body, int status)
{
    return Text(body, status, "application/json");
}

HttpResponse HttpResponse::Xml(const QString& body, int status)
{
    return Text(body, status, "text/xml");
}

HttpResponse HttpResponse::Redirect(const QString& location, int status)
{
    return {status, {}, {{"Location", location}}};
}

HttpResponse HttpResponse::Drop()
{
    return {.Do = Action::Drop};
}

HttpResponse HttpResponse::Stall()
{
    return {.Do = Action::Stall};
}

class LoopbackServer::Implementation
{
public:
    Implementation(Handler handler, Security security)
        : Tls(security == Security::Plain ? TlsContext(nullptr, &SSL_CTX_free) : MakeSelfSignedTlsContext()),
          handler_(std::move(handler))
    {
        std::signal(SIGPIPE, SIG_IGN);
        ::listen(Listener.Socket.Get(), SOMAXCONN);
        acceptor_ = std::jthread([this] { Accept(); });
    }

    ~Implementation()
    {
        ::shutdown(Listener.Socket.Get(), SHUT_RDWR);
        acceptor_.join();
        for (ServerConnection& connection : connections_)
            connection.Shutdown();
        threads_.clear();
    }

    const BoundSocket Listener;
    const TlsContext Tls;
    std::mutex RequestsMutex;
    std::condition_variable RequestArrived;
    std::vector<HttpRequest> Requests;

private:
    void Accept()
    {
        for (int socket = 0; (socket = ::accept4(Listener.Socket.Get(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const int on = 1;
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            ServerConnection& connection = connections_.emplace_back(socket, Tls.get());
            threads_.emplace_back(
                [this, &connection, number = int(connections_.size())] { Serve(connection, number); });
        }
    }

    void Serve(ServerConnection& connection, int number)
    {
        while (auto request = connection.ReadRequest()) {
            request->Connection = number;
            Record(*request);
            const HttpResponse response = Handle(*request);
            if (response.Do == HttpResponse::Action::Stall)
                connection.WaitUntilClosed();
            if (response.Do != HttpResponse::Action::Answer)
                break;
            connection.Write(response, request->Method != "HEAD");
            if (response.Headers.Get("Connection") == "close")
                break;
        }
        connection.Shutdown();
    }

    void Record(const HttpRequest& request)
    {
        HttpRequest unshared = Unshared(request);
        const std::scoped_lock lock(RequestsMutex);
        Requests.push_back(std::move(unshared));
        RequestArrived.notify_all();
    }

    HttpResponse Handle(const HttpRequest& request)
    {
        const std::scoped_lock lock(handlerMutex_);
        try {
            return handler_(request);
        } catch (const std::exception& error) {
            return HttpResponse::Text(error.what(), 500);
        }
    }

    Handler handler_;
    std::mutex handlerMutex_;
    std::list<ServerConnection> connections_;
    std::vector<std::jthread> threads_;
    std::jthread acceptor_;
};

LoopbackServer::LoopbackServer(Handler handler, Security security)
    : implementation_(std::make_unique<Implementation>(std::move(handler), security))
{
}

LoopbackServer::~LoopbackServer() = default;

QString LoopbackServer::Url(const QString& path) const
{
    return (implementation_->Tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + QString::number(Port()) + path;
}

int LoopbackServer::Port() const
{
    return implementation_->Listener.Port;
}

std::vector<HttpRequest> LoopbackServer::Requests() const
{
    const std::scoped_lock lock(implementation_->RequestsMutex);
    return implementation_->Requests;
}

void LoopbackServer::ClearRequests()
{
    const std::scoped_lock lock(implementation_->RequestsMutex);
    implementation_->Requests.clear();
}

bool LoopbackServer::WaitForRequests(std::size_t count) const
{
    std::unique_lock lock(implementation_->RequestsMutex);
    return implementation_->RequestArrived.wait_for(lock, std::chrono::seconds(10),
                                                    [&] { return implementation_->Requests.size() >= count; });
}

QString LoopbackServer::RefusingUrl()
{
    // Bound but never listening, so that no other test can be given the port.
    static const BoundSocket closed;
    return "http://127.0.0.1:" + QString::number(closed.Port);
}

} // namespace Brevant

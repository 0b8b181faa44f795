#include "platform/SingleInstance.h"

#include "platform/Folders.h"
#include "platform/PlatformError.h"

#include <fcntl.h>

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

namespace Brevant {
namespace {

using namespace std::chrono_literals;

constexpr int kPatienceMs = 30'000;

void Receive(QLocalSocket& socket, const std::function<void(const QStringList&)>& handler)
{
    QDataStream stream(&socket);
    QStringList arguments;
    stream.startTransaction();
    stream >> arguments;
    if (!stream.commitTransaction())
        return;
    socket.write("\n");
    socket.disconnectFromServer();
    handler(arguments);
}

} // namespace

SingleInstance::SingleInstance()
    : mutex_("Application"), folder_(::open(QFile::encodeName(Folders::Runtime()), O_PATH | O_CLOEXEC))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::ClaimOrForward(const QStringList& arguments)
{
    const QDeadlineTimer deadline(kPatienceMs);
    for (auto wait = 0ms; mutex_.Wait(wait) == NamedMutex::WaitResult::TimedOut; wait = 100ms) {
        if (Forward(arguments))
            return false;
        if (deadline.hasExpired())
            throw PlatformError("Quillon is already running, but does not answer");
    }
    return true;
}

void SingleInstance::Listen(std::function<void(const QStringList&)> handler)
{
    server_ = std::make_unique<QLocalServer>();
    QObject::connect(server_.get(), &QLocalServer::newConnection, [server = server_.get(), handler] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, [socket, handler] { Receive(*socket, handler); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    QLocalServer::removeServer(SocketPath());
    if (!server_->listen(SocketPath()))
        qWarning("Later starts cannot reach this window: %s", qUtf8Printable(server_->errorString()));
}

void SingleInstance::StopListening()
{
    server_.reset();
}

// A socket's path holds about a hundred bytes; by way of the descriptor the folder's own may be any length.
QString SingleInstance::SocketPath() const
{
    return QString("/proc/self/fd/%1/application.socket").arg(folder_.Get());
}

bool SingleInstance::Forward(const QStringList& arguments) const
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(kPatienceMs))
        return false;
    QDataStream stream(&socket);
    stream << arguments;
    return socket.waitForReadyRead(kPatienceMs);
}

} // namespace Brevant

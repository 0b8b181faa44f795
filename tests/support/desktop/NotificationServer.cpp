#include "support/desktop/NotificationServer.h"

#include <QDBusMessage>
#include <stdexcept>

namespace Brevant {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

QDBusConnection StartBus(QProcess& daemon)
{
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (!daemon.waitForReadyRead())
        throw std::runtime_error("dbus-daemon did not start");
    const QByteArray address = daemon.readLine().trimmed();
    qputenv(kAddressVariable, address);
    return QDBusConnection::connectToBus(QString(address), address);
}

} // namespace

NotificationServer::NotificationServer() : previousAddress_(qgetenv(kAddressVariable)), bus_(StartBus(daemon_))
{
    if (!bus_.registerVirtualObject(kPath, this) || !bus_.registerService(kService))
        throw std::runtime_error("The notification server could not join the bus");
}

NotificationServer::~NotificationServer()
{
    bus_.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(bus_.name());
    daemon_.terminate();
    daemon_.waitForFinished();
    qputenv(kAddressVariable, previousAddress_);
}

std::vector<NotificationServer::Notification> NotificationServer::Received() const
{
    const std::scoped_lock lock(mutex_);
    return received_;
}

void NotificationServer::Click(uint id)
{
    bus_.send(QDBusMessage::createSignal(kPath, kService, "ActionInvoked") << id << "default");
}

bool NotificationServer::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.member() == "GetCapabilities")
        return connection.send(message.createReply(QStringList{"actions", "body", "body-markup"}));
    if (message.member() != "Notify" || message.signature() != "susssasa{sv}i")
        return false;

    const std::scoped_lock lock(mutex_);
    const uint id = received_.size() + 1;
    received_.push_back({id, message.arguments()[3].toString(), message.arguments()[4].toString()});
    return connection.send(message.createReply(id));
}

} // namespace Brevant

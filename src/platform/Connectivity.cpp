#include "platform/Connectivity.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QNetworkInterface>
#include <algorithm>
#include <atomic>

namespace Brevant::Connectivity {
namespace {

constexpr int kTimeoutMs = 1000;

/// NetworkManager's `NMState`; the values between asleep and local are the stages of being disconnected.
enum State : unsigned { kUnknown = 0, kConnectedLocal = 50, kConnectedGlobal = 70 };

std::atomic<std::optional<ConnectivityLevel>> overridden;

unsigned AskNetworkManager()
{
    const QString service = "org.freedesktop.NetworkManager";
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/NetworkManager",
                                               "org.freedesktop.DBus.Properties", "Get");
    call.setArguments({service, QString("State")});
    call.setAutoStartService(false);
    const QDBusReply<QVariant> reply = QDBusConnection::systemBus().call(call, QDBus::Block, kTimeoutMs);
    return reply.isValid() ? reply.value().toUInt() : kUnknown;
}

bool AnyInterfaceIsConnected()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& candidate) {
        return candidate.flags().testFlag(QNetworkInterface::IsRunning) &&
               !candidate.flags().testFlag(QNetworkInterface::IsLoopBack) && !candidate.addressEntries().isEmpty();
    });
}

} // namespace

ConnectivityLevel Current()
{
    if (const auto level = overridden.load())
        return *level;
    const unsigned state = AskNetworkManager();
    if (state == kUnknown || state >= kConnectedGlobal)
        return ConnectivityLevel::Internet;
    if (state >= kConnectedLocal)
        return ConnectivityLevel::NoInternet;
    // NetworkManager also says "disconnected" when the connection is simply not one that it manages.
    return AnyInterfaceIsConnected() ? ConnectivityLevel::Internet : ConnectivityLevel::NoNetwork;
}

void Override(std::optional<ConnectivityLevel> level)
{
    overridden = level;
}

} // namespace Brevant::Connectivity

#include "platform/background/SessionEnd.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <thread>

namespace Brevant {
namespace {

constexpr auto kService = "org.freedesktop.login1";
constexpr auto kManagerPath = "/org/freedesktop/login1";
constexpr auto kManager = "org.freedesktop.login1.Manager";
constexpr int kTimeoutMs = 1000;

QDBusMessage Call(const QDBusConnection& bus, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return bus.call(call, QDBus::Block, kTimeoutMs);
}

QDBusMessage GetProperty(const QDBusConnection& bus, const QString& path, const QString& interface, const QString& name)
{
    return Call(bus, path, "org.freedesktop.DBus.Properties", "Get", {interface, name});
}

/// The value inside the variant of a property's answer.
QVariant ValueOf(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).value<QDBusVariant>().variant()
                                                      : QVariant();
}

QString PathIn(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).value<QDBusObjectPath>().path()
                                                      : QString();
}

QString FindSession(const QDBusConnection& bus, uint processId)
{
    if (QString session = PathIn(Call(bus, kManagerPath, kManager, "GetSessionByPID", {processId})); !session.isEmpty())
        return session;
    const QString user = PathIn(Call(bus, kManagerPath, kManager, "GetUserByPID", {processId}));
    if (user.isEmpty())
        return {};
    // The user's graphical session, as (id, object).
    const QVariant display = ValueOf(GetProperty(bus, user, "org.freedesktop.login1.User", "Display"));
    if (!display.canConvert<QDBusArgument>())
        return {};
    QString id;
    QDBusObjectPath session;
    const auto argument = display.value<QDBusArgument>();
    argument.beginStructure();
    argument >> id >> session;
    argument.endStructure();
    return id.isEmpty() ? QString() : session.path();
}

} // namespace

SessionEnd::SessionEnd(QDBusConnection bus, qint64 processId) : bus_(std::move(bus))
{
    if (bus_.isConnected())
        session_ = FindSession(bus_, uint(processId < 0 ? QCoreApplication::applicationPid() : processId));
}

bool SessionEnd::IsEnding(std::chrono::milliseconds patience) const
{
    constexpr auto kPause = std::chrono::milliseconds(100);
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const std::optional<bool> isEnding = IsEndingNow();
        // Without a login manager no answer changes.
        if (!isEnding || *isEnding)
            return isEnding.value_or(false);
        if (std::chrono::steady_clock::now() + kPause > until)
            return false;
        std::this_thread::sleep_for(kPause);
    }
}

std::optional<bool> SessionEnd::IsEndingNow() const
{
    if (!bus_.isConnected())
        return std::nullopt;
    const QDBusMessage shutdown = GetProperty(bus_, kManagerPath, kManager, "PreparingForShutdown");
    if (shutdown.type() == QDBusMessage::ErrorMessage)
        return std::nullopt;
    if (ValueOf(shutdown).toBool())
        return true;
    if (session_.isEmpty())
        return false;
    const QDBusMessage state = GetProperty(bus_, session_, "org.freedesktop.login1.Session", "State");
    // A session that is gone has ended; one whose leader has left is closing.
    if (state.type() == QDBusMessage::ErrorMessage)
        return state.errorName() == "org.freedesktop.DBus.Error.UnknownObject" ||
               state.errorName() == "org.freedesktop.login1.NoSuchSession";
    return ValueOf(state).toString() == "closing";
}

} // namespace Brevant

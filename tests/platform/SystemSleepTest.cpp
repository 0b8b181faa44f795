#include "platform/SystemSleep.h"

#include "support/base/Testing.h"

#include <poll.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QProcess>

namespace Brevant {
namespace {

/// Grants each delay as the real one does: as the end of a pipe, which the holder closes to give it up.
class LoginManager : public QDBusVirtualObject
{
public:
    explicit LoginManager(const QString& address) : bus_(QDBusConnection::connectToBus(address, "manager " + address))
    {
        EXPECT_TRUE(bus_.registerVirtualObject(kPath, this) && bus_.registerService("org.freedesktop.login1"));
    }

    void PrepareForSleep(bool sleeping)
    {
        bus_.send(QDBusMessage::createSignal(kPath, "org.freedesktop.login1.Manager", "PrepareForSleep") << sleeping);
    }

    bool IsDelayed() const
    {
        pollfd delay{.fd = delay_};
        return delay.fd >= 0 && ::poll(&delay, 1, 0) == 0;
    }

private:
    static constexpr auto kPath = "/org/freedesktop/login1";

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        int ends[2];
        if (message.member() != "Inhibit" || message.arguments().value(3) != "delay" || ::pipe(ends) != 0)
            return false;
        QDBusUnixFileDescriptor granted;
        granted.giveFileDescriptor(ends[1]);
        delay_ = ends[0];
        return connection.send(message.createReply(QVariant::fromValue(granted)));
    }

    QDBusConnection bus_;
    std::atomic<int> delay_ = -1;
};

TEST(SystemSleepTest, HoldsSleepOffUntilAllowedAndAgainAfterWaking)
{
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon.waitForReadyRead());
    const QString address = daemon.readLine().trimmed();
    LoginManager manager(address);

    SystemSleep sleep(QDBusConnection::connectToBus(address, address));
    QString heard;
    QObject::connect(&sleep, &SystemSleep::Suspending, [&] { heard += "suspend "; });
    QObject::connect(&sleep, &SystemSleep::Resuming, [&] { heard += "resume"; });
    EXPECT_TRUE(WaitUntil([&] { return manager.IsDelayed(); }));

    manager.PrepareForSleep(true);
    EXPECT_TRUE(WaitUntil([&] { return heard == "suspend "; }));
    EXPECT_TRUE(manager.IsDelayed());
    sleep.AllowSleep();
    EXPECT_TRUE(WaitUntil([&] { return !manager.IsDelayed(); }));

    manager.PrepareForSleep(false);
    EXPECT_TRUE(WaitUntil([&] { return heard == "suspend resume" && manager.IsDelayed(); }));
    daemon.terminate();
    daemon.waitForFinished();
}

} // namespace
} // namespace Brevant

#include "platform/background/SessionEnd.h"

#include "support/base/Testing.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <future>

namespace Brevant {
namespace {

constexpr auto kSession = "/org/freedesktop/login1/session/_32";
constexpr auto kUser = "/org/freedesktop/login1/user/_1000";

/// Answers what the real one answers of a process, its session and its user.
class LoginManager : public QDBusVirtualObject
{
public:
    explicit LoginManager(const QString& address) : bus_(QDBusConnection::connectToBus(address, "manager " + address))
    {
        EXPECT_TRUE(bus_.registerVirtualObject("/org/freedesktop/login1", this, QDBusConnection::SubPath) &&
                    bus_.registerService("org.freedesktop.login1"));
    }

    /// Whether the process belongs to the session; autostarted programs do not.
    std::atomic<bool> IsInSession = true;
    /// Whether the user has a graphical session.
    std::atomic<bool> HasDisplay = true;
    std::atomic<bool> IsSessionGone = false;
    std::atomic<bool> IsShuttingDown = false;
    std::atomic<const char*> State = "active";

private:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString property =
            message.arguments().value(0).toString() + ' ' + message.arguments().value(1).toString();
        QDBusMessage reply = message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", "unknown");
        if (message.member() == "GetSessionByPID") {
            reply = IsInSession ? message.createReply(QVariant::fromValue(QDBusObjectPath(kSession)))
                                : message.createErrorReply("org.freedesktop.login1.NoSessionForPID", "none");
        } else if (message.member() == "GetUserByPID") {
            reply = message.createReply(QVariant::fromValue(QDBusObjectPath(kUser)));
        } else if (property == "org.freedesktop.login1.Manager PreparingForShutdown") {
            reply = Answer(message, bool(IsShuttingDown));
        } else if (property == "org.freedesktop.login1.Session State" && message.path() == kSession) {
            reply = IsSessionGone ? message.createErrorReply("org.freedesktop.DBus.Error.UnknownObject", "gone")
                                  : Answer(message, QString(State));
        } else if (property == "org.freedesktop.login1.User Display") {
            QDBusArgument display;
            display.beginStructure();
            display << QString(HasDisplay ? "32" : "") << QDBusObjectPath(HasDisplay ? kSession : "/");
            display.endStructure();
            reply = Answer(message, QVariant::fromValue(display));
        }
        return connection.send(reply);
    }

    static QDBusMessage Answer(const QDBusMessage& message, const QVariant& value)
    {
        return message.createReply(QVariant::fromValue(QDBusVariant(value)));
    }

    QDBusConnection bus_;
};

/// A bus of its own, so that what the test's login manager answers is all that the session hears.
struct SessionEndTest : testing::Test
{
    SessionEndTest()
    {
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        EXPECT_TRUE(daemon.waitForReadyRead());
        address = daemon.readLine().trimmed();
    }

    ~SessionEndTest() override
    {
        daemon.terminate();
        daemon.waitForFinished();
    }

    /// The manager answers on this thread, so the blocking questions are asked on another.
    template <typename Work>
    auto Asked(Work work)
    {
        auto answer = std::async(std::launch::async, work);
        EXPECT_TRUE(WaitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return answer.get();
    }

    std::unique_ptr<SessionEnd> Session()
    {
        return Asked([&] { return std::make_unique<SessionEnd>(QDBusConnection::connectToBus(address, address)); });
    }

    bool IsEnding(const SessionEnd& session)
    {
        return Asked([&] { return session.IsEnding(); });
    }

    QProcess daemon;
    QString address;
};

TEST_F(SessionEndTest, TheSessionEndsWhenItClosesOrIsGoneOrTheMachineShutsDown)
{
    LoginManager manager(address);
    for (const bool isInSession : {true, false}) {
        manager.IsInSession = isInSession;
        const auto session = Session();
        manager.State = "active";
        manager.IsSessionGone = false;
        manager.IsShuttingDown = false;
        EXPECT_FALSE(IsEnding(*session));

        manager.State = "closing";
        EXPECT_TRUE(IsEnding(*session));
        manager.State = "online";
        EXPECT_FALSE(IsEnding(*session));
        manager.IsSessionGone = true;
        EXPECT_TRUE(IsEnding(*session));
        manager.IsSessionGone = false;
        manager.IsShuttingDown = true;
        EXPECT_TRUE(IsEnding(*session));
    }
}

TEST_F(SessionEndTest, ASessionThatClosesSoonAfterIsWaitedFor)
{
    LoginManager manager(address);
    const auto session = Session();
    auto answer = std::async(std::launch::async, [&] { return session->IsEnding(std::chrono::seconds(10)); });
    EXPECT_FALSE(WaitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 300));
    manager.State = "closing";
    EXPECT_TRUE(WaitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(answer.get());

    manager.State = "active";
    EXPECT_FALSE(Asked([&] { return session->IsEnding(std::chrono::milliseconds(300)); }));
}

TEST_F(SessionEndTest, WithoutASessionOnlyAShutdownCounts)
{
    LoginManager manager(address);
    manager.IsInSession = false;
    manager.HasDisplay = false;
    const auto session = Session();
    manager.IsSessionGone = true;
    EXPECT_FALSE(IsEnding(*session));
    manager.IsShuttingDown = true;
    EXPECT_TRUE(IsEnding(*session));
}

TEST_F(SessionEndTest, WithoutALoginManagerNothingEndsAndNothingIsWaitedFor)
{
    const auto session = Session();
    EXPECT_FALSE(Asked([&] { return session->IsEnding(std::chrono::hours(1)); }));
}

} // namespace
} // namespace Brevant

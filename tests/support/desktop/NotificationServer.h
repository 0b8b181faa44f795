#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QProcess>
#include <mutex>
#include <vector>

namespace Brevant {

/// A private session bus with a notification server on it. Programs started while it lives use that bus.
class NotificationServer : private QDBusVirtualObject
{
public:
    struct Notification
    {
        uint Id;
        QString Summary;
        QString Body;
    };

    NotificationServer();
    ~NotificationServer() override;

    std::vector<Notification> Received() const;
    void Click(uint id);

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    QByteArray previousAddress_;
    QProcess daemon_;
    QDBusConnection bus_;
    mutable std::mutex mutex_;
    std::vector<Notification> received_;
};

} // namespace Brevant

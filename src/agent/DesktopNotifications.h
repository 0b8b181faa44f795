#pragma once

#include "platform/notifications/NotificationContent.h"

#include <QDBusMessage>
#include <QHash>
#include <QObject>

namespace Brevant {

/// Shows toasts through org.freedesktop.Notifications.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    DesktopNotifications();

    /// False when the desktop has no notification server, or not yet.
    bool Show(const ToastContent& toast);

Q_SIGNALS:
    void Activated(const QString& launchArgument);

private Q_SLOTS:
    void OnActionInvoked(uint id, const QString& action);
    void OnClosed(uint id);

private:
    static QDBusMessage Call(const QString& method, const QVariantList& arguments = {});

    QHash<uint, QString> launchArguments_;
};

} // namespace Brevant

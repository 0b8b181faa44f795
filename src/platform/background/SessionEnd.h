#pragma once

#include <QDBusConnection>
#include <QString>

namespace Brevant {

/// Tells from the login manager whether the user's session is ending: the user logs out, or the machine shuts down.
/// Where there is no login manager, nothing counts as that.
class SessionEnd
{
public:
    /// Finds the session that the process belongs to, or else the user's graphical one, as a desktop's autostart
    /// starts its programs outside the session.
    explicit SessionEnd(QDBusConnection bus = QDBusConnection::systemBus(), qint64 processId = -1);

    /// Asks the login manager now, which takes at most a few seconds. Safe on any thread.
    bool IsEnding() const;

private:
    QDBusConnection bus_;
    /// The login manager's object of that session; empty when there is none.
    QString session_;
};

} // namespace Brevant

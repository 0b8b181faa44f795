#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <optional>

namespace Brevant {

/// Tells from the login manager whether the user's session is ending: the user logs out, or the machine shuts down.
/// Where there is no login manager, nothing counts as that.
class SessionEnd
{
public:
    /// Finds the session that the process belongs to, or else the user's graphical one, as a desktop's autostart
    /// starts its programs outside the session.
    explicit SessionEnd(QDBusConnection bus = QDBusConnection::systemBus(), qint64 processId = -1);

    /// Asks the login manager, and again for as long as `patience` allows while the answer is no: a desktop may end
    /// its programs just before the session closes. Blocks; safe on any thread.
    bool IsEnding(std::chrono::milliseconds patience = {}) const;

private:
    /// None when no login manager answers.
    std::optional<bool> IsEndingNow() const;

    QDBusConnection bus_;
    /// The login manager's object of that session; empty when there is none.
    QString session_;
};

} // namespace Brevant

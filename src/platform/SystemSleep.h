#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariant>

namespace Brevant {

/// Tells when the machine goes to sleep and wakes. Where there is no login manager it stays silent.
class SystemSleep : public QObject
{
    Q_OBJECT

public:
    explicit SystemSleep(QDBusConnection bus = QDBusConnection::systemBus());

    /// Until this is called after `Suspending`, the machine stays awake for as long as it is willing to wait.
    void AllowSleep() { delay_.clear(); }

Q_SIGNALS:
    void Suspending();
    void Resuming();

private Q_SLOTS:
    void OnPrepareForSleep(bool sleeping);

private:
    void RequestDelay();

    QDBusConnection bus_;
    /// Holds the descriptor whose closing lets the machine sleep.
    QVariant delay_;
};

} // namespace Brevant

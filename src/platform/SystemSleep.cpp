#include "platform/SystemSleep.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace Brevant {
namespace {

constexpr auto kService = "org.freedesktop.login1";
constexpr auto kPath = "/org/freedesktop/login1";
constexpr auto kInterface = "org.freedesktop.login1.Manager";

} // namespace

SystemSleep::SystemSleep()
{
    if (QDBusConnection::systemBus().connect(kService, kPath, kInterface, "PrepareForSleep", this,
                                             SLOT(OnPrepareForSleep(bool))))
        RequestDelay();
}

void SystemSleep::OnPrepareForSleep(bool sleeping)
{
    if (sleeping) {
        Q_EMIT Suspending();
    } else {
        RequestDelay();
        Q_EMIT Resuming();
    }
}

void SystemSleep::RequestDelay()
{
    auto request = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Inhibit");
    request.setArguments({"sleep", "Quillon", "Stopping the synchronisation", "delay"});
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        delay_ = call->reply().arguments().value(0);
        call->deleteLater();
    });
}

} // namespace Brevant

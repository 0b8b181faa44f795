#include "platform/SystemSleep.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace Brevant {
namespace {

constexpr auto kService = "org.freedesktop.login1";
constexpr auto kPath = "/org/freedesktop/login1";
constexpr auto kInterface = "org.freedesktop.login1.Manager";

} // namespace

SystemSleep::SystemSleep(QDBusConnection bus) : bus_(std::move(bus))
{
    if (bus_.connect(kService, kPath, kInterface, "PrepareForSleep", this, SLOT(OnPrepareForSleep(bool))))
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
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        delay_ = call->reply().arguments().value(0);
        call->deleteLater();
    });
}

} // namespace Brevant

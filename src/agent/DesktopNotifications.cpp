/*
 * Talks to the desktop's notification server over the session bus. Showing a toast stores its
 * launch argument under the id that the server gave; the server's signals come back with that id,
 * and either hand the argument on to whoever listens or drop it.
 */
#include "agent/DesktopNotifications.h"

#include "common/text/Localizer.h"

#include <QDBusConnection>
#include <QDBusReply>

namespace Brevant {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
// The server invokes the action of this name when the user clicks the notification itself.
constexpr auto kOpenAction = "default";
constexpr int kNeverExpires = 0;
constexpr int kCallTimeoutMs = 10'000;

} // namespace

DesktopNotifications::DesktopNotifications()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Qt D-Bus matches these slots by the text of their signature, so a changed parameter type
    // must be changed here too.
    bus.connect(kService, kPath, kService, "ActionInvoked", this, SLOT(OnActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kService, "NotificationClosed", this, SLOT(OnClosed(uint)));
}

bool DesktopNotifications::Show(const ToastContent& toast)
{
    // This also tells whether there is a server at all: without a valid answer nothing is sent and
    // the caller may try again.
    const QDBusReply<QStringList> capabilities = Call("GetCapabilities");
    if (!capabilities.isValid())
        return false;

    // The title is always plain text; a server without markup would show the body's entities as they stand.
    const QString body = capabilities.value().contains("body-markup") ? toast.Body.toHtmlEscaped() : toast.Body;
    // The list goes in pairs, a key and then the label to show for it.
    const QStringList actions{kOpenAction, Localizer::GetString("ReminderOpen"), "dismiss",
                              Localizer::GetString("ReminderDismiss")};
    const QVariantMap hints{{"desktop-entry", "quillon"}, {"sound-name", "alarm-clock-elapsed"}};
    // The 0 asks for a new notification instead of replacing one. It has to be unsigned, since
    // D-Bus tells the two integer types apart.
    const QDBusReply<uint> id =
        Call("Notify", {"Quillon", 0u, "quillon", toast.Title, body, actions, hints, kNeverExpires});
    if (id.isValid())
        launchArguments_[id] = toast.LaunchArgument;
    return id.isValid();
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& action)
{
    // The signal also comes for notifications of other programs; their ids are not in the table
    // and give an empty argument, which is ignored.
    const QString launchArgument = launchArguments_.take(id);
    if (!launchArgument.isEmpty() && action == kOpenAction)
        Q_EMIT Activated(launchArgument);
}

void DesktopNotifications::OnClosed(uint id)
{
    launchArguments_.remove(id);
}

QDBusMessage DesktopNotifications::Call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    call.setArguments(arguments);
    // Blocks the calling thread for up to 10 seconds, and `Show` makes two such calls.
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
}

} // namespace Brevant

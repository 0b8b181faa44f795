/*
 * Keeps the waiting notifications of one kind in a JSON file of their own. The constructor takes
 * the mutex before anything is read, so a caller that changes the list reads and writes it through
 * the same object. Write replaces the whole list and adds nothing to what is stored.
 */
#include "platform/notifications/NotificationStore.h"

#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Brevant {
namespace {

QString NameOf(NotificationKind kind)
{
    // Indexed by the enumerator's value, so the order has to follow NotificationKind: Tile is 1
    // and gives "Tiles".
    const char* const names[] = {"Toasts", "Tiles", "Badge"};
    return names[static_cast<int>(kind)];
}

} // namespace

NotificationStore::NotificationStore(NotificationKind kind)
    : path_(Folders::Schedule() + '/' + NameOf(kind) + ".json"), mutex_("Quillon_" + NameOf(kind))
{
    mutex_.Wait(std::nullopt);
}

std::vector<ScheduledNotification> NotificationStore::Read() const
{
    if (!QFile::exists(path_))
        return {};
    std::vector<ScheduledNotification> notifications;
    // Damaged JSON parses to a null document, whose array is empty, so the loop does not run.
    for (const QJsonValue entry : QJsonDocument::fromJson(ReadTextFile(path_).toUtf8()).array()) {
        notifications.push_back({entry["document"].toString(),
                                 QDateTime::fromString(entry["delivery"].toString(), Qt::ISODateWithMs),
                                 QDateTime::fromString(entry["expiration"].toString(), Qt::ISODateWithMs)});
    }
    return notifications;
}

void NotificationStore::Write(const std::vector<ScheduledNotification>& notifications)
{
    QJsonArray entries;
    for (const ScheduledNotification& notification : notifications) {
        // UTC keeps the instant the same if the local time zone changes before it is read. An
        // invalid expiration becomes an empty string, which reads back as invalid.
        entries.append(QJsonObject{{"document", notification.Document},
                                   {"delivery", notification.DeliveryTime.toUTC().toString(Qt::ISODateWithMs)},
                                   {"expiration", notification.ExpirationTime.toUTC().toString(Qt::ISODateWithMs)}});
    }
    WriteFile(path_, QJsonDocument(entries).toJson());
}

} // namespace Brevant

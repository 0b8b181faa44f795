#pragma once

#include "platform/NamedMutex.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace Brevant {

enum class NotificationKind { Toast, Tile, Badge };

/// A toast, tile or badge document, and when it is to be shown.
struct ScheduledNotification
{
    QString Document;
    QDateTime DeliveryTime;
    /// Invalid for never.
    QDateTime ExpirationTime;

    bool operator==(const ScheduledNotification&) const = default;
};

/// The notifications of one kind that wait, in a file, for the agent to show them. Other threads and processes are
/// kept out for as long as this object lives, so reading and writing back is one step.
class NotificationStore
{
public:
    explicit NotificationStore(NotificationKind kind);

    /// A file that is missing or damaged counts as empty: the next synchronisation writes it anew.
    std::vector<ScheduledNotification> Read() const;
    /// All or nothing; throws `PlatformError`.
    void Write(const std::vector<ScheduledNotification>& notifications);

private:
    QString path_;
    NamedMutex mutex_;
};

} // namespace Brevant

#pragma once

#include "common/time/DateTime.h"

#include <QTimeZone>
#include <memory>
#include <vector>

namespace Brevant {

/// A zone of the system's database. Zones are loaded once, live as long as the process and serve any thread.
class Zone
{
public:
    /// From this instant on, the zone's clock runs at this offset.
    struct Period
    {
        DateTime StartUtc;
        TimeSpan Offset;
    };

    /// Null when the database has no zone of that IANA id.
    static const Zone* Find(const QString& ianaId);
    static const Zone& Of(const QTimeZone& zone);
    /// A zone that the database does not have, such as one that a calendar defines by its own rules. The periods are
    /// in order, and the first also holds for all time before it. `Find` does not know it: its owner keeps it alive.
    static std::unique_ptr<const Zone> Defined(QString id, std::vector<Period> periods);

    const QString& Id() const { return id_; }

    /// The offset from UTC, in whole minutes, at an instant and at a reading of this zone's clock. A reading that
    /// occurs twice means the first time, and one that is skipped takes the offset before the gap (RFC 5545, 3.3.5).
    TimeSpan OffsetAt(DateTime utc) const;
    TimeSpan OffsetOfWallTime(DateTime wallTime) const;

    /// Both go by the argument's ticks, whatever its kind, and leave `MinValue` and `MaxValue` where they are.
    DateTime ToUtc(DateTime wallTime) const;
    DateTime FromUtc(DateTime utc, DateTimeKind kind = DateTimeKind::Unspecified) const;

private:
    explicit Zone(const QTimeZone& zone);
    Zone(QString id, std::vector<Period> periods);
    TimeSpan AskDatabase(DateTime utc) const;

    QTimeZone zone_;
    QString id_;
    std::vector<Period> periods_;
};

} // namespace Brevant

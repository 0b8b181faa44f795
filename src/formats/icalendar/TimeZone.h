#pragma once

#include "common/time/DateTime.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace Brevant {
class ContentLineReader;
}

namespace Brevant::ICal {

/// One STANDARD or DAYLIGHT rule of a zone.
struct TimeZoneDetail
{
    QString Type;
    std::optional<QString> Name;
    std::optional<QString> ID;
    std::optional<DateTime> Start;
    std::optional<TimeSpan> OffsetFrom;
    std::optional<TimeSpan> OffsetTo;
    QStringList Recurrences;

    bool operator==(const TimeZoneDetail&) const = default;
};

/// A VTIMEZONE. A zone that the system knows by its TZID is converted by the system's database; these rules serve
/// only for the others (see `FindZone`).
struct TimeZone
{
    std::optional<QString> TZID;
    std::vector<TimeZoneDetail> Details;

    /// Reads the lines after BEGIN:VTIMEZONE up to its END. Throws `ParseException`.
    static TimeZone Read(ContentLineReader& reader);

    bool operator==(const TimeZone&) const = default;
    /// Stored as its VTIMEZONE text.
    QString ToStored() const;
    static TimeZone FromStored(const QString& text);
};

} // namespace Brevant::ICal

#pragma once

#include "common/serialization/Fields.h"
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

    /// The stored form keeps the offsets as ticks.
    struct Stored
    {
        QString Type;
        std::optional<QString> Name;
        std::optional<QString> ID;
        std::optional<DateTime> Start;
        std::optional<qint64> OffsetFrom;
        std::optional<qint64> OffsetTo;
        QStringList Recurrences;
        static void Describe(FieldList<Stored>& field);
    };
    Stored ToStored() const;
    static TimeZoneDetail FromStored(Stored stored);
};

/// A VTIMEZONE. A zone that the system knows by its TZID is converted by the system's database; these rules serve
/// only for the others (see `FindZone`).
struct TimeZone
{
    std::optional<QString> TZID;
    std::vector<TimeZoneDetail> Details;

    /// Reads the lines after BEGIN:VTIMEZONE up to its END. Throws `ParseException`.
    static TimeZone Read(ContentLineReader& reader);

    /// As a VTIMEZONE is written; the reverse of `Parse`, which throws `ParseException`.
    QString Text() const;
    static TimeZone Parse(const QString& text);

    bool operator==(const TimeZone&) const = default;
    static void Describe(FieldList<TimeZone>& field);
};

} // namespace Brevant::ICal

#pragma once

#include "formats/icalendar/TimeZone.h"

#include <QHash>

namespace Brevant {
class Zone;
}

namespace Brevant::ICal {

/// The zone that a TZID names: the system's own when it knows the name, else the one that the definition of that name
/// gives by its rules. Null when there is neither, or when the rules are not a zone's (not yearly, or without offsets).
const Zone* FindZone(const QString& tzid, const std::vector<TimeZone>& definitions);

/// The zone that the definition of that name gives by its rules, for a TZID that the system does not know; else null.
const Zone* DefinedZone(const QString& tzid, const std::vector<TimeZone>& definitions);

/// The definitions of zones that the system does not know, the first of each TZID, by TZID.
QHash<QString, TimeZone> UnknownZones(const std::vector<TimeZone>& definitions);
/// The first definition of each TZID, by TZID.
QHash<QString, TimeZone> FirstOfEachZone(const std::vector<TimeZone>& definitions);
/// Those that the TZIDs name, in their order.
std::vector<TimeZone> NamedIn(const QStringList& tzids, const QHash<QString, TimeZone>& definitions);

/// The definition of a zone that the system knows, from its database, for times in the years given: the current rules
/// as a STANDARD and a DAYLIGHT block that repeat yearly, or one STANDARD block for a zone without summer time. Where
/// the zone's changes keep no yearly rule over those years, each change is a block of its own. None for a TZID that
/// the system does not know.
std::optional<TimeZone> DescribeZone(const QString& tzid, int firstYear, int lastYear);

} // namespace Brevant::ICal

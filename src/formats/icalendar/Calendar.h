#pragma once

#include "formats/icalendar/Event.h"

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
};

/// A VTIMEZONE. Times are converted by the system's database, not by these rules.
struct TimeZone
{
    std::optional<QString> TZID;
    std::vector<TimeZoneDetail> Details;
};

/// A VCALENDAR.
struct Calendar
{
    /// Written in place of `ProdID`.
    static constexpr auto PRODID = "-//Morvane//Quillon//EN";

    std::optional<QString> Version;
    std::optional<QString> ProdID;
    std::optional<QString> Scale;
    std::vector<Event> Events;
    std::vector<TimeZone> TimeZones;
    /// Every other line, those of other components included.
    std::vector<NameValuePairWithParameters> Properties;
};

using CalendarCollection = std::vector<Calendar>;

} // namespace Brevant::ICal

#pragma once

#include "formats/icalendar/Event.h"
#include "formats/icalendar/TimeZone.h"

namespace Brevant::ICal {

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

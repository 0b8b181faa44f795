#pragma once

#include "formats/feed/VEvent.h"

#include <vector>

namespace Brevant::ICal {

/// An event block with a line that breaks the grammar.
struct UnreadableEvent
{
    /// What its other lines gave.
    VEvent Event;
    QString Reason;
};

/// A feed or an opened file, with the events of every calendar that its text holds. Its stored form leaves the events
/// out, since each of them has a row of its own.
struct VCalendar
{
    QString ProdId;
    QString Version;
    QString CalName;
    QString CalScale;
    std::vector<VEvent> Events;
    std::vector<UnreadableEvent> UnreadableEvents;
    /// Why lines outside the events were passed over, such as one without a colon.
    QStringList SkippedLines;
    std::vector<TimeZone> TimeZones;

    static constexpr auto kXmlName = "VCalendar";
    static void Describe(FieldList<VCalendar>& field)
    {
        field("ProdId", &VCalendar::ProdId).OmitEmpty();
        field("Version", &VCalendar::Version).OmitEmpty();
        field("CalName", &VCalendar::CalName).OmitEmpty();
        field("CalScale", &VCalendar::CalScale).OmitEmpty();
    }
};

} // namespace Brevant::ICal

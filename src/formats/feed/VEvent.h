#pragma once

#include "common/serialization/Fields.h"
#include "common/time/DateTime.h"
#include "formats/icalendar/TimeZone.h"

#include <QStringList>
#include <optional>

namespace Brevant::ICal {

/// An event of a feed or an opened file. It is never written back, so it holds only what is shown, and keeps the lines
/// that take work to understand as they were written. What the event lacks is empty.
struct VEvent
{
    QString UID;
    QString Summary;
    QString DtStartLine;
    QString DtEndLine;
    QString Duration;
    QString RRuleLine;
    QStringList RDateLines;
    QStringList ExDateLines;
    QString Description;
    QString Location;
    QString OrganizerLines;
    QString Url;
    QString Status;
    QStringList AttendeeLines;
    QString RecurrenceIdLine;
    /// SEQUENCE as written, which tells copies of one event in one feed apart.
    QString Sequence;
    /// The VTIMEZONEs of the feed for the zones that the event names and that the system does not know.
    std::vector<TimeZone> TimeZones;

    /// These give local times, and throw `ParseException` for a line that is missing or cannot be read.
    DateTime GetStartDateTime() const;
    /// Without DTEND and DURATION an event on a date lasts the day, and one at a time ends at its start.
    DateTime GetEndDateTime() const;
    /// The same, for the start that `GetStartDateTime` gave.
    DateTime GetEndDateTime(DateTime start) const;
    /// For a changed occurrence: the start that its series gives it.
    DateTime GetRecurrenceId() const;
    /// The start on the device's clock of an occurrence of this series. Of an all-day series the date of the
    /// occurrence's RECURRENCE-ID names it, as written, even where that is a time.
    DateTime OccurrenceStart(const VEvent& occurrence) const;
    /// The TZIDs of its times, each once.
    QStringList ZoneIds() const;
    /// See `CalendarDateTime::RuleZone`.
    std::optional<QString> GetRuleZone() const;

    /// The RRULE, EXDATE and RDATE lines, as `InternetCalendarRecurrenceHelper` takes them. The EXDATEs of an all-day
    /// series are dates.
    QStringList GetRecurrenceLines() const;
    /// An EXDATE alone makes no series: it can only take away the start (RFC 5545, 3.8.5.1).
    bool IsSeries() const { return RecurrenceIdLine.isEmpty() && (!RRuleLine.isEmpty() || !RDateLines.isEmpty()); }
    /// An event that is no series and whose EXDATE names its start, so that nothing of it is left to show. An EXDATE
    /// that cannot be read names nothing.
    bool ExcludesItsStart() const;
    /// The SEQUENCE, 0 when there is none or it is no number.
    int Revision() const;
    bool IsCancelled() const { return Status == QLatin1String("CANCELLED"); }
    /// DTSTART is a date. Throws `ParseException` when it cannot be read.
    bool IsAllDay() const;

    bool operator==(const VEvent&) const = default;
    static constexpr auto kXmlName = "VEvent";
    static void Describe(auto& field)
    {
        field("UID", &VEvent::UID).OmitEmpty();
        field("Summary", &VEvent::Summary).OmitEmpty();
        field("DtStartLine", &VEvent::DtStartLine).OmitEmpty();
        field("DtEndLine", &VEvent::DtEndLine).OmitEmpty();
        field("Duration", &VEvent::Duration).OmitEmpty();
        field("RRuleLine", &VEvent::RRuleLine).OmitEmpty();
        field("RDateLines", &VEvent::RDateLines).Items("string");
        field("ExDateLines", &VEvent::ExDateLines).Items("string");
        field("Description", &VEvent::Description).OmitEmpty();
        field("Location", &VEvent::Location).OmitEmpty();
        field("OrganizerLines", &VEvent::OrganizerLines).OmitEmpty();
        field("Url", &VEvent::Url).OmitEmpty();
        field("Status", &VEvent::Status).OmitEmpty();
        field("AttendeeLines", &VEvent::AttendeeLines).Items("string");
        field("RecurrenceIdLine", &VEvent::RecurrenceIdLine).OmitEmpty();
        field("Sequence", &VEvent::Sequence).OmitEmpty();
        field("TimeZones", &VEvent::TimeZones).Items("TimeZone");
    }

private:
    QStringList Exclusions() const;
};

} // namespace Brevant::ICal

#pragma once

#include "formats/icalendar/Alarm.h"
#include "formats/icalendar/CalendarDateTime.h"
#include "formats/icalendar/Contact.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace Brevant::ICal {

QUILLON_NAMED_ENUM(Statuses, TENTATIVE, CONFIRMED, CANCELLED, NEEDS_ACTION, COMPLETED, IN_PROCESS, DRAFT, FINAL)

/// A VEVENT with all that it holds, so that it can be changed and written back without loss.
struct Event
{
    /// Where a CalDAV server keeps the event, and in which version. Neither is part of the text.
    QString HRef;
    QString ETag;

    std::optional<QString> Description;
    /// Follows `Start`; it is not written.
    bool IsAllDay = false;
    std::optional<DateTime> LastModified;
    CalendarDateTime Start;
    /// The reader derives it when the text has none.
    CalendarDateTime End;
    std::optional<QString> Location;
    std::optional<Statuses> Status;
    std::optional<int> Sequence;
    std::optional<QString> Summary;
    std::optional<QString> UID;
    std::optional<QString> DtStamp;
    /// For a changed occurrence: the start that its series gives it.
    std::optional<CalendarDateTime> RecurrenceID;
    std::optional<Contact> Organizer;
    std::vector<Contact> Attendees;
    std::vector<Alarm> Alarms;
    /// The value of each RRULE line.
    QStringList Recurrences;
    CalendarDateTimes RDates;
    CalendarDateTimes ExDates;
    /// Quillon's own colour for the event.
    std::optional<int> CategoryID;
    /// What SUMMARY, DESCRIPTION and LOCATION say beside their text, such as LANGUAGE. Absent when they say nothing.
    std::optional<XNameValueCollection> SummaryParameters;
    std::optional<XNameValueCollection> DescriptionParameters;
    std::optional<XNameValueCollection> LocationParameters;
    /// Every other line, those of unknown sub-components included.
    std::vector<NameValuePairWithParameters> Properties;
    /// The VTIMEZONEs that came with the event for the zones that it names. They are not part of the event's own text.
    /// A zone that the system knows is converted by the system's rules all the same.
    std::vector<TimeZone> TimeZones;

    /// The address of the account that holds the event, by which the user is found among the attendees.
    QString AccountEmail;

    /// An EXDATE alone makes no series: it can only take away the start (RFC 5545, 3.8.5.1).
    bool IsSeries() const { return !Recurrences.isEmpty() || !RDates.TZDateTimes.empty() || !Periods().isEmpty(); }
    /// An event that is no series and whose EXDATE names its start, so that nothing of it is left to show.
    bool ExcludesItsStart() const;
    /// The RRULE, RDATE and EXDATE lines, as `InternetCalendarRecurrenceHelper` takes them, periods among the RDATEs.
    /// The EXDATEs of an all-day series are dates.
    QStringList GetRecurrenceLines() const;
    /// The start on the device's clock of the occurrence of this series that a RECURRENCE-ID or EXDATE names. Of an
    /// all-day series the date names it, as written, even where the value is a time.
    DateTime OccurrenceStart(const CalendarDateTime& occurrence) const;
    /// The TZIDs of its times, each once.
    QStringList ZoneIds() const;
    /// The RDATE lines of periods, which are kept among `Properties`.
    QStringList Periods() const;
    /// Sets `DtStamp` to the present.
    void Stamp();

    bool operator==(const Event&) const = default;
    static constexpr auto kXmlName = "Event";
    static void Describe(FieldList<Event>& field);
};

} // namespace Brevant::ICal

#pragma once

#include "common/time/DateTime.h"
#include "formats/icalendar/TimeZone.h"
#include "formats/lines/XNameValueCollection.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace Brevant::ICal {

/// A DATE or DATE-TIME value. It keeps the form it was read in, so writing it back changes nothing on the server.
struct CalendarDateTime
{
    bool IsDate = false;
    /// The TZID as it was written.
    std::optional<QString> TimeZone;
    /// A reading of the clock of `TimeZone`. Without a zone it is an instant when its kind is UTC, and else floats:
    /// it is that time wherever the device is.
    DateTime TZDateTime;

    /// Throws `ParseException`.
    static CalendarDateTime Parse(QStringView value, const XNameValueCollection& parameters);

    /// On the device's clock. A zone that the system does not know is converted by its definition among
    /// `definitions`; without one it is reported and taken for the device's own.
    DateTime ToLocal(const std::vector<ICal::TimeZone>& definitions = {}) const;
    /// A local time in the form of this value, as RECURRENCE-ID and EXDATE must follow DTSTART.
    CalendarDateTime InSameForm(DateTime local, const std::vector<ICal::TimeZone>& definitions = {}) const;
    /// The date that the value names as it is written, on its own clock: 20270708T000000Z names 8 July.
    CalendarDateTime DateAsWritten() const
    {
        return {true, std::nullopt, TZDateTime.Date().WithKind(DateTimeKind::Unspecified)};
    }
    /// The zone whose clock a series that starts here runs on; none for a date or a floating time.
    std::optional<QString> RuleZone() const;

    QString FormatValue() const;
    XNameValueCollection GetParameters() const;

    bool operator==(const CalendarDateTime&) const = default;
    static constexpr auto kXmlName = "CalendarDateTime";
    static void Describe(FieldList<CalendarDateTime>& field);
};

/// A local time as a date, on the clock of a zone or, without either, in UTC. See `ToLocal` for `definitions`.
CalendarDateTime NewCalendarDateTime(DateTime local, bool isDate, const std::optional<QString>& timeZone,
                                     const std::vector<ICal::TimeZone>& definitions = {});

/// The values of an event's RDATE or EXDATE lines: all dates, or all date-times.
struct CalendarDateTimes
{
    bool IsDate = false;
    std::vector<CalendarDateTime> TZDateTimes;

    /// Both throw `ParseException` for a value of the other kind.
    void Add(const CalendarDateTime& value);
    void AddParsed(QStringView commaSeparatedValues, const XNameValueCollection& parameters);

    /// One unfolded line of that name for each value.
    QStringList SerializeToString(const QString& name) const;

    bool operator==(const CalendarDateTimes&) const = default;
    static void Describe(FieldList<CalendarDateTimes>& field);
};

} // namespace Brevant::ICal

#pragma once

#include "common/serialization/Fields.h"
#include "common/time/DateTime.h"

#include <optional>
#include <vector>

namespace Brevant {

class Zone;
struct StoredRecurrencePattern;

enum class RecurrencePatternType {
    Error = 0,
    DatesList = 1,
    Daily = 2,
    Weekly = 3,
    AbsoluteMonthly = 4,
    RelativeMonthly = 5,
    AbsoluteYearly = 6,
    RelativeYearly = 7,
    /// A received RFC 5545 rule that no other kind holds, kept as written.
    Rule = 8,
};
QUILLON_ENUM_NAMES(RecurrencePatternType, Error, DatesList, Daily, Weekly, AbsoluteMonthly, RelativeMonthly,
                   AbsoluteYearly, RelativeYearly, Rule)

/// The days that a relative pattern counts. The named days have the numbers of `DayOfWeek`.
enum class RecurrenceDayOfWeekType {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
    Day = 10,
    Weekday = 11,
    WeekendDay = 12,
};
QUILLON_ENUM_NAMES(RecurrenceDayOfWeekType, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Day,
                   Weekday, WeekendDay)

/// How a series ends. With neither field it never does.
struct RecurrencePatternEnding
{
    /// The latest start that still belongs to the series.
    std::optional<DateTime> ByDate;
    /// The number of occurrences, excluded ones counted.
    std::optional<int> ByNumber;

    static void Describe(FieldList<RecurrencePatternEnding>& field);
    bool operator==(const RecurrencePatternEnding&) const = default;
};

/// The rule of a series. `PatternType` says which of the later fields count; the functions below make each kind.
///
/// Every date-time in and out is on the device's clock. A rule that belongs to another zone ("Mondays at 9:00 in New
/// York") is run on that zone's clock by passing it as `ruleZone`; null stands for the device's own.
struct RecurrencePatternBase
{
    RecurrencePatternType PatternType = RecurrencePatternType::Error;
    /// The step in days, weeks, months or years. Below 1 the rule produces nothing.
    int Interval = 0;
    std::optional<RecurrencePatternEnding> Ending;
    /// Extra starts, whatever the ending says.
    std::vector<DateTime> IncludedDates;
    /// Starts to leave out; the time of day must match too.
    std::vector<DateTime> ExcludedDates;
    /// Where the weeks of a weekly rule begin; none follows the user's setting. Stored only when set.
    std::optional<DayOfWeek> FirstDayOfWeek;

    /// Weekly.
    std::vector<DayOfWeek> DaysOfWeek;
    /// Absolute monthly and yearly.
    int DayOfMonth = 0;
    /// Absolute monthly and yearly: skip a month that lacks the day, instead of taking its last day.
    bool OnlyExactDates = false;
    /// Relative monthly and yearly.
    Brevant::RecurrenceDayOfWeekType RecurrenceDayOfWeekType = Brevant::RecurrenceDayOfWeekType::Sunday;
    /// Relative monthly and yearly: 1 to 5, or -1 for the last.
    int DayOfWeekIndex = 0;
    /// Absolute and relative yearly.
    int MonthOfYear = 0;
    /// Rule: the RRULE value as received, expanded as RFC 5545 says but for its COUNT and UNTIL, which `Ending`
    /// holds.
    QString Rule;

    /// The starts of the occurrences that overlap the range: the series' own start when it does not fit a monthly or
    /// yearly rule, then the rule's in ascending order, then the included dates. A broken rule is reported and gives
    /// none; nothing is thrown.
    std::vector<DateTime> ExpandRecurrenceStartDates(DateTime startDateTime, TimeSpan appointmentDuration,
                                                     DateTime rangeStartDate, DateTime rangeEndDate,
                                                     const Zone* ruleZone = nullptr) const;

    /// A time by which the last occurrence has ended; none for an endless series or a broken rule. Never throws.
    std::optional<DateTime> GetRecurrenceEndDate(DateTime startDateTime, TimeSpan appointmentDuration,
                                                 const Zone* ruleZone = nullptr) const;

    /// The first date-time from `startDateTime` on that a monthly or yearly rule produces; for the other kinds
    /// `startDateTime` itself. Throws when the rule never produces one.
    DateTime GetPatternStartDateTime(DateTime startDateTime) const;

    /// The same rule for a series that starts at `startDateTime`: earlier included and excluded dates are dropped.
    [[nodiscard]] RecurrencePatternBase Clone(DateTime startDateTime) const;

    /// Whether it is a received rule that repeats within a day (hourly, by the minute or by the second), of which a
    /// range keeps only so many starts: those nearest today, so that they move with it.
    bool RepeatsWithinADay() const;

    /// `FirstDayOfWeek`, or else the user's setting.
    DayOfWeek GetFirstDayOfWeek() const;

    StoredRecurrencePattern ToStored() const;
    static RecurrencePatternBase FromStored(StoredRecurrencePattern stored);

    bool operator==(const RecurrencePatternBase&) const = default;
};

RecurrencePatternBase RecurrencePatternDaily(int interval, std::optional<RecurrencePatternEnding> ending);
RecurrencePatternBase RecurrencePatternWeekly(int interval, std::optional<RecurrencePatternEnding> ending,
                                              std::vector<DayOfWeek> daysOfWeek,
                                              std::optional<DayOfWeek> firstDayOfWeek = {});
RecurrencePatternBase RecurrencePatternAbsoluteMonthly(int interval, std::optional<RecurrencePatternEnding> ending,
                                                       int dayOfMonth, bool onlyExactDates = false);
RecurrencePatternBase RecurrencePatternRelativeMonthly(int interval, std::optional<RecurrencePatternEnding> ending,
                                                       RecurrenceDayOfWeekType dayType, int dayOfWeekIndex);
RecurrencePatternBase RecurrencePatternAbsoluteYearly(int interval, std::optional<RecurrencePatternEnding> ending,
                                                      int dayOfMonth, int monthOfYear, bool onlyExactDates = false);
RecurrencePatternBase RecurrencePatternRelativeYearly(int interval, std::optional<RecurrencePatternEnding> ending,
                                                      RecurrenceDayOfWeekType dayType, int dayOfWeekIndex,
                                                      int monthOfYear);
/// A received rule, such as "FREQ=MONTHLY;BYDAY=TU", that the other kinds cannot hold; `ending` is what its COUNT or
/// UNTIL says.
RecurrencePatternBase RecurrencePatternRule(QString rule, std::optional<RecurrencePatternEnding> ending);
/// A series without a rule: its occurrences are its `IncludedDates`.
RecurrencePatternBase RecurrencePatternDatesList(int interval, std::optional<RecurrencePatternEnding> ending);
/// Stands for a rule that could not be understood.
RecurrencePatternBase RecurrencePatternError();

} // namespace Brevant

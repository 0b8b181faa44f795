#pragma once

#include "formats/icalendar/TimeZone.h"
#include "model/recurrence/RecurrencePattern.h"

#include <QStringList>
#include <optional>
#include <source_location>
#include <vector>

namespace Brevant {

/// The bridge between RRULE, RDATE and EXDATE lines and Quillon's recurrence patterns, in both directions.
class InternetCalendarRecurrenceHelper
{
public:
    /// The value of the RRULE for a pattern, without "RRULE:"; a received rule as it came, with another COUNT or UNTIL
    /// only when the series has been given another end. Throws for a list of dates and for the error pattern.
    static QString GetRecurrenceRule(const RecurrencePatternBase& pattern, bool isAllDay);
    /// The same as a list of one whole line.
    static QStringList GetRecurrenceListFromPattern(const RecurrencePatternBase& pattern, bool isAllDay);

    /// Reads the whole lines of one event. Throws `ParseException` for what it cannot read, and for a rule that neither
    /// a pattern nor libical reads. `definitions` are those of zones that the system does not know (see
    /// `CalendarDateTime::ToLocal`).
    explicit InternetCalendarRecurrenceHelper(const QStringList& recurrenceList,
                                              std::vector<ICal::TimeZone> definitions = {});

    /// The pattern of a series that starts at that local time. A rule that no other kind expresses in full gives the
    /// pattern of the received rule; one that cannot even be expanded is reported and gives the error pattern.
    ///
    /// What the rule leaves open, such as the weekday of a weekly one, follows the start as the clock of `ruleZone`
    /// shows it: pass the zone that the series will be expanded in.
    RecurrencePatternBase GetRecurrencePattern(DateTime startDateTime,
                                               const std::optional<QString>& ruleZone = {}) const;

private:
    /// `Other` is a frequency that only the received rule holds, such as HOURLY.
    enum class FrequencyType { Daily, Weekly, Monthly, Yearly, RDate, Other };

    /// An entry of BYDAY: "-1SU" is the last Sunday.
    struct ByDay
    {
        std::optional<int> OccurenceNumber;
        Brevant::DayOfWeek DayOfWeek;
    };

    /// Thrown, and caught, inside `GetRecurrencePattern`.
    struct Refusal;
    /// A part of the rule that no pattern but the received rule holds.
    struct UnreadPart;

    static QString GetReceivedRule(const RecurrencePatternBase& pattern, bool isAllDay);

    void ReadLine(const QString& text);
    void ForgetRule();
    void ReadRulePart(QStringView key, QStringView value);
    static ByDay ReadByDay(QStringView entry);

    RecurrencePatternBase CreatePattern(DateTime start) const;
    RecurrencePatternBase CreateReceivedRulePattern() const;
    RecurrencePatternBase CreateMonthlyPattern(DateTime start) const;
    RecurrencePatternBase CreateYearlyPattern(DateTime start) const;
    RecurrencePatternBase CreateDayWeekPattern(DateTime start) const;
    RecurrencePatternBase CreateMonthYearPattern(DateTime start, std::optional<int> month) const;
    RecurrencePatternBase CreateRelativeMonthYearPattern(RecurrenceDayOfWeekType dayType, int index,
                                                         std::optional<int> month) const;
    std::pair<RecurrenceDayOfWeekType, int> DetermineRelativeMonthFromDays() const;
    std::vector<DayOfWeek> Days() const;
    std::optional<RecurrencePatternEnding> Ending() const;
    void Report(const QString& warning, DateTime start,
                std::source_location where = std::source_location::current()) const;

    QStringList lines_;
    /// The value of the RRULE line as it came.
    QString rule_;
    /// What of the lines is not followed, such as an EXRULE, reported with the pattern.
    std::optional<QString> ignored_;
    /// Why the first part that a pattern cannot hold was not read.
    std::optional<QString> unreadPart_;
    std::vector<ICal::TimeZone> definitions_;
    std::optional<FrequencyType> frequency_;
    int interval_ = 1;
    std::optional<int> count_;
    std::optional<DateTime> until_;
    std::optional<DayOfWeek> weekStart_;
    std::optional<int> byMonth_;
    std::optional<int> byMonthDay_;
    std::optional<int> bySetPos_;
    std::vector<ByDay> byDayList_;
    std::vector<DateTime> rDatesLocal_;
    std::vector<DateTime> exDatesLocal_;
};

} // namespace Brevant

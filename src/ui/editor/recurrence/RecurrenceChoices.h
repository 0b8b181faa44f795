#pragma once

#include "model/recurrence/RecurrencePattern.h"

#include <QStringList>
#include <set>

namespace Brevant {

enum class RecurrencyTimespan { Days, Weeks, Months, Years };
enum class RecurrencyEndOption { Never, AfterXInstances, OnDate };

/// A recurrence pattern in the terms of the editor's controls. It has a value for each control, whatever the unit.
struct RecurrenceChoices
{
    static constexpr int kLast = -1;

    int TimeSpanNumber = 1;
    RecurrencyTimespan TimeSpan = RecurrencyTimespan::Weeks;
    std::set<DayOfWeek> Days;
    /// Which of the month's `DayOfMonth` days is meant: 1 to 31, or `kLast`.
    int OrdinalDay = 1;
    RecurrenceDayOfWeekType DayOfMonth = RecurrenceDayOfWeekType::Day;
    int Month = 1;
    RecurrencyEndOption End = RecurrencyEndOption::Never;
    int NumberOfRepititions = 5;
    /// The last day on which an occurrence may start, at midnight.
    DateTime EndDate;

    /// Weekly on the day of `start`, without end.
    static RecurrenceChoices Default(DateTime start);
    static RecurrenceChoices From(const RecurrencePatternBase& pattern, DateTime start);

    /// Moves the choices that were derived from the start along with it.
    void FollowStart(DateTime start, bool isNewAppointment);

    bool IsValid() const;
    /// The pattern of a series that starts at `start`.
    RecurrencePatternBase ToPattern(DateTime start) const;
    /// "Every 2 Weeks, On Mon, Thu, Ends After 10 Times"
    QString ToReadonlyLine() const;

    bool operator==(const RecurrenceChoices&) const = default;
};

/// The week, from the user's first day on.
std::vector<DayOfWeek> DaysInWeekOrder();

QString LabelOf(RecurrencyTimespan timeSpan);
QString LabelOf(RecurrencyEndOption end);
QString LabelOf(RecurrenceDayOfWeekType dayOfMonth);
QString OrdinalLabel(int ordinalDay);

} // namespace Brevant

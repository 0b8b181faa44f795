#pragma once

#include "common/time/DateTime.h"

#include <QStringList>

namespace Brevant {

/// The four to six whole weeks that show a month, under the configured first day of the week.
struct MonthGrid
{
    /// From any moment of the month.
    explicit MonthGrid(DateTime dt);

    DateTime FirstDayOfMonth;
    DateTime FirstDayOfMonthFirstWeek;
    int WeekCount = 0;

    DateTime Day(int week, int column = 0) const { return FirstDayOfMonthFirstWeek.AddDays(week * 7 + column); }
    /// Midnight after the last week.
    DateTime End() const { return Day(WeekCount); }
    bool IsInMonth(DateTime day) const { return day.Month() == FirstDayOfMonth.Month(); }
    /// Counts from the first day shown; -1 for a date that is not shown.
    int CellOf(DateTime date) const;
};

/// "March".
QString MonthName(DateTime date);
/// "March" in the current year, "March 2031" in any other.
QString MonthTitle(DateTime date);

enum class WeekdayPattern { Long, Short, OneLetter };

/// The names of the weekdays in the order they are shown.
QStringList WeekHeaderDescription(WeekdayPattern pattern);

} // namespace Brevant

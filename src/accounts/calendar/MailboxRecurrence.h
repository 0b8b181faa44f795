#pragma once

#include "model/recurrence/RecurrencePattern.h"

#include <QStringList>

/// The words of a recurrence in an Exchange mailbox, which are the same through every interface that reaches one.
namespace Brevant::MailboxRecurrence {

/// "First" to "Fourth", and "Last" for -1. Throws for any other week.
QString IntToDayOfWeekIndex(int index);
/// Any other text counts as the last week.
int DayOfWeekIndexToInt(const QString& dayOfWeekIndex);

/// "Sunday" to "Saturday", in the order given.
QStringList DayNames(const std::vector<DayOfWeek>& days);

/// A range names only its last day; the ending is the time at which an occurrence would start on it.
RecurrencePatternEnding EndingOn(DateTime lastDay, DateTime seriesStart);

} // namespace Brevant::MailboxRecurrence

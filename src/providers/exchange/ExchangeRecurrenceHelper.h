#pragma once

#include "model/recurrence/RecurrencePattern.h"
#include "providers/exchange/ews/EwsTypes.h"

/// Between the recurrence patterns of the application and those of a calendar item.
namespace Brevant::Exchange::ExchangeRecurrenceHelper {

/// Throws `NotImplementedException` for a pattern without a mailbox form (a list of dates).
Ews::RecurrenceType GetExchangePattern(const RecurrencePatternBase& pattern, DateTime seriesStart);
/// None for a pattern that the application has no form of. Throws for a day, week or month it cannot name.
std::optional<RecurrencePatternBase> GetRecurrencePattern(const Ews::RecurrenceType& recurrence, DateTime seriesStart);
std::optional<RecurrencePatternEnding> GetRecurrencePatternEnding(const Ews::RecurrenceType& recurrence,
                                                                  DateTime seriesStart);

QString IntToMonthNamesType(int month);
int MonthNamesTypeToInt(const QString& month);
QString RecurrenceDayOfWeekTypeToExchangeDayOfWeekType(RecurrenceDayOfWeekType day);
RecurrenceDayOfWeekType ExchangeDayOfWeekTypeToRecurrenceDayOfWeekType(const QString& day);

} // namespace Brevant::Exchange::ExchangeRecurrenceHelper

#include "providers/exchange/ExchangeRecurrenceHelper.h"

#include "accounts/calendar/MailboxRecurrence.h"
#include "common/errors/ExceptionCreator.h"
#include "common/time/Days.h"

namespace Brevant::Exchange::ExchangeRecurrenceHelper {
namespace {

using namespace Ews;
using namespace MailboxRecurrence;
using enum RecurrencePatternType;

const QStringList& MonthNames()
{
    static const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    return names;
}

/// The server writes a date alone, perhaps with an offset after it.
DateTime DateOf(const QString& text)
{
    const auto date = DateTime::TryParseExact(QStringView(text).left(10), u"yyyy-MM-dd");
    if (!date)
        throw FormatException("The server sent a recurrence range without a valid date: " + text.left(40));
    return *date;
}

QString DateText(DateTime date)
{
    return date.ToString("yyyy-MM-dd");
}

RecurrenceRangeType GetExchangeRange(const std::optional<RecurrencePatternEnding>& ending, DateTime startDate)
{
    RecurrenceRangeType range{.StartDate = DateText(startDate)};
    if (ending && ending->ByNumber)
        range.NumberOfOccurrences = *ending->ByNumber;
    else if (ending && ending->ByDate)
        range.EndDate = DateText(ending->ByDate->Date());
    return range;
}

} // namespace

QString IntToMonthNamesType(int month)
{
    if (month < 1 || month > 12)
        throw NotImplementedException("Unknown monthNumber: " + QString::number(month));
    return MonthNames().at(month - 1);
}

int MonthNamesTypeToInt(const QString& month)
{
    const auto index = MonthNames().indexOf(month);
    if (index < 0)
        throw NotImplementedException("Unknown MonthNamesType: " + month);
    return int(index) + 1;
}

QString RecurrenceDayOfWeekTypeToExchangeDayOfWeekType(RecurrenceDayOfWeekType day)
{
    // The mailbox names the kinds of day as the application does.
    const QString name = EnumName(day);
    if (!ParseEnum<RecurrenceDayOfWeekType>(name))
        throw NotImplementedException("Unknown DayOfWeek: " + name);
    return name;
}

RecurrenceDayOfWeekType ExchangeDayOfWeekTypeToRecurrenceDayOfWeekType(const QString& day)
{
    const auto kind = ParseEnum<RecurrenceDayOfWeekType>(day);
    if (!kind)
        throw NotImplementedException("Unknown DayOfWeek: " + day);
    return *kind;
}

Ews::RecurrenceType GetExchangePattern(const RecurrencePatternBase& pattern, DateTime seriesStart)
{
    Ews::RecurrenceType recurrence;
    const int interval = pattern.Interval;
    switch (pattern.PatternType) {
    case Daily: recurrence.DailyRecurrence = {interval}; break;
    case Weekly: recurrence.WeeklyRecurrence = {interval, DayNames(pattern.DaysOfWeek).join(' ')}; break;
    case AbsoluteMonthly: recurrence.AbsoluteMonthlyRecurrence = {interval, pattern.DayOfMonth}; break;
    case RelativeMonthly:
        recurrence.RelativeMonthlyRecurrence = {
            interval, RecurrenceDayOfWeekTypeToExchangeDayOfWeekType(pattern.RecurrenceDayOfWeekType),
            IntToDayOfWeekIndex(pattern.DayOfWeekIndex)};
        break;
    case AbsoluteYearly:
        recurrence.AbsoluteYearlyRecurrence = {pattern.DayOfMonth, IntToMonthNamesType(pattern.MonthOfYear)};
        break;
    case RelativeYearly:
        recurrence.RelativeYearlyRecurrence = {
            RecurrenceDayOfWeekTypeToExchangeDayOfWeekType(pattern.RecurrenceDayOfWeekType),
            IntToDayOfWeekIndex(pattern.DayOfWeekIndex), IntToMonthNamesType(pattern.MonthOfYear)};
        break;
    default: throw ExceptionCreator::CreateNotImplementedException();
    }

    RecurrenceRangeType range = GetExchangeRange(pattern.Ending, seriesStart.Date());
    if (range.NumberOfOccurrences)
        recurrence.NumberedRecurrence = std::move(range);
    else if (!range.EndDate.isEmpty())
        recurrence.EndDateRecurrence = std::move(range);
    else
        recurrence.NoEndRecurrence = std::move(range);
    return recurrence;
}

std::optional<RecurrencePatternEnding> GetRecurrencePatternEnding(const Ews::RecurrenceType& recurrence,
                                                                  DateTime seriesStart)
{
    if (recurrence.EndDateRecurrence)
        return EndingOn(DateOf(recurrence.EndDateRecurrence->EndDate), seriesStart);
    if (recurrence.NumberedRecurrence)
        return RecurrencePatternEnding{.ByNumber = recurrence.NumberedRecurrence->NumberOfOccurrences.value_or(0)};
    return std::nullopt;
}

std::optional<RecurrencePatternBase> GetRecurrencePattern(const Ews::RecurrenceType& recurrence, DateTime seriesStart)
{
    const auto ending = GetRecurrencePatternEnding(recurrence, seriesStart);
    if (const auto& daily = recurrence.DailyRecurrence)
        return RecurrencePatternDaily(daily->Interval, ending);
    if (const auto& weekly = recurrence.WeeklyRecurrence)
        return RecurrencePatternWeekly(weekly->Interval, ending, Days::ParseDayString(weekly->DaysOfWeek));
    if (const auto& monthly = recurrence.AbsoluteMonthlyRecurrence)
        return RecurrencePatternAbsoluteMonthly(monthly->Interval, ending, monthly->DayOfMonth, false);
    if (const auto& monthly = recurrence.RelativeMonthlyRecurrence) {
        return RecurrencePatternRelativeMonthly(monthly->Interval, ending,
                                                ExchangeDayOfWeekTypeToRecurrenceDayOfWeekType(monthly->DaysOfWeek),
                                                DayOfWeekIndexToInt(monthly->DayOfWeekIndex));
    }
    if (const auto& yearly = recurrence.AbsoluteYearlyRecurrence)
        return RecurrencePatternAbsoluteYearly(1, ending, yearly->DayOfMonth, MonthNamesTypeToInt(yearly->Month),
                                               false);
    if (const auto& yearly = recurrence.RelativeYearlyRecurrence) {
        return RecurrencePatternRelativeYearly(
            1, ending, ExchangeDayOfWeekTypeToRecurrenceDayOfWeekType(yearly->DaysOfWeek),
            DayOfWeekIndexToInt(yearly->DayOfWeekIndex), MonthNamesTypeToInt(yearly->Month));
    }
    return std::nullopt;
}

} // namespace Brevant::Exchange::ExchangeRecurrenceHelper

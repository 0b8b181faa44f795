#include "providers/microsoft/calendar/MicrosoftRecurrenceHelper.h"

#include "accounts/calendar/MailboxRecurrence.h"
#include "common/errors/ExceptionCreator.h"
#include "common/time/Days.h"
#include "common/time/TimeZoneHelper.h"

// The service names the kinds of pattern as `RecurrencePatternType` does.
namespace Brevant::Microsoft::MicrosoftRecurrenceHelper {
namespace {

using namespace MailboxRecurrence;
using enum RecurrencePatternType;

std::optional<RecurrencePatternEnding> GetRecurrencePatternEnding(const Dialect& dialect, DateTime startDateTime,
                                                                  const MSRecurrenceRange& range)
{
    if (dialect.Is(range.Type, "Numbered"))
        return RecurrencePatternEnding{.ByNumber = range.NumberOfOccurrences};
    if (!dialect.Is(range.Type, "EndDate"))
        return std::nullopt;
    if (!range.EndDate)
        throw FormatException("The service sent a series that ends on a date, but not the date.");
    return EndingOn(*range.EndDate, startDateTime);
}

/// Outlook offers a relative rule only one day or one of three sets, so their number tells which.
RecurrenceDayOfWeekType DayTypeOf(const QStringList& daysOfWeek)
{
    switch (daysOfWeek.size()) {
    case 1: return RecurrenceDayOfWeekType(Days::ParseDayString(daysOfWeek).front());
    case 2: return RecurrenceDayOfWeekType::WeekendDay;
    case 5: return RecurrenceDayOfWeekType::Weekday;
    case 7: return RecurrenceDayOfWeekType::Day;
    default: throw FormatException("MS Unknown DayOfWeek");
    }
}

std::vector<DayOfWeek> DaysOf(RecurrenceDayOfWeekType dayType)
{
    using enum DayOfWeek;
    switch (dayType) {
    case RecurrenceDayOfWeekType::Day: return {Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday};
    case RecurrenceDayOfWeekType::Weekday: return {Monday, Tuesday, Wednesday, Thursday, Friday};
    case RecurrenceDayOfWeekType::WeekendDay: return {Saturday, Sunday};
    default:
        if (dayType > RecurrenceDayOfWeekType::Saturday)
            throw ArgumentException("Unknown DayOfWeek: " + EnumName(dayType));
        return {DayOfWeek(dayType)};
    }
}

MSRecurrencePattern GetMicrosoftRecurrencePattern(const Dialect& dialect, const RecurrencePatternBase& pattern)
{
    const RecurrencePatternType type = pattern.PatternType;
    if (type == Error || type == DatesList)
        throw ExceptionCreator::CreateNotImplementedException();

    MSRecurrencePattern written{.Type = dialect.Spell(EnumName(type)), .Interval = pattern.Interval};
    if (type == Weekly)
        written.DaysOfWeek = DayNames(pattern.DaysOfWeek);
    if (type == AbsoluteMonthly || type == AbsoluteYearly)
        written.DayOfMonth = pattern.DayOfMonth;
    if (type == RelativeMonthly || type == RelativeYearly) {
        written.DaysOfWeek = DayNames(DaysOf(pattern.RecurrenceDayOfWeekType));
        written.Index = dialect.Spell(IntToDayOfWeekIndex(pattern.DayOfWeekIndex));
    }
    if (type == AbsoluteYearly || type == RelativeYearly)
        written.Month = pattern.MonthOfYear;
    return written;
}

MSRecurrenceRange GetMicrosoftRange(const Dialect& dialect, DateTime startDate, const RecurrencePatternEnding& ending)
{
    MSRecurrenceRange range{.Type = dialect.Spell("NoEnd"),
                            .RecurrenceTimeZone = TimeZoneHelper::GetCurrenWindowsTimezoneId(),
                            .StartDate = startDate};
    if (ending.ByNumber) {
        range.Type = dialect.Spell("Numbered");
        range.NumberOfOccurrences = *ending.ByNumber;
    } else if (ending.ByDate) {
        range.Type = dialect.Spell("EndDate");
        range.EndDate = ending.ByDate->Date();
    }
    return range;
}

} // namespace

RecurrencePatternBase GetRecurrencePattern(const Dialect& dialect, DateTime startDateTime,
                                           const MSPatternedRecurrence& recurrence)
{
    const MSRecurrencePattern& rule = recurrence.Pattern;
    const auto ending = GetRecurrencePatternEnding(dialect, startDateTime, recurrence.Range);
    const int week = DayOfWeekIndexToInt(dialect.NameOf(rule.Index));
    const int years = std::max(rule.Interval, 1);

    switch (ParseEnum<RecurrencePatternType>(dialect.NameOf(rule.Type)).value_or(Error)) {
    case Daily: return RecurrencePatternDaily(rule.Interval, ending);
    case Weekly: return RecurrencePatternWeekly(rule.Interval, ending, Days::ParseDayString(rule.DaysOfWeek));
    case AbsoluteMonthly: return RecurrencePatternAbsoluteMonthly(rule.Interval, ending, rule.DayOfMonth);
    case RelativeMonthly:
        return RecurrencePatternRelativeMonthly(rule.Interval, ending, DayTypeOf(rule.DaysOfWeek), week);
    case AbsoluteYearly: return RecurrencePatternAbsoluteYearly(years, ending, rule.DayOfMonth, rule.Month);
    case RelativeYearly:
        return RecurrencePatternRelativeYearly(years, ending, DayTypeOf(rule.DaysOfWeek), week, rule.Month);
    default: throw FormatException("Unknown recurrence pattern: " + rule.Type);
    }
}

MSPatternedRecurrence GetMicrosoftPattern(const Dialect& dialect, DateTime startDateTime,
                                          const RecurrencePatternBase& pattern)
{
    return {GetMicrosoftRecurrencePattern(dialect, pattern),
            GetMicrosoftRange(dialect, startDateTime.Date(), pattern.Ending.value_or(RecurrencePatternEnding()))};
}

} // namespace Brevant::Microsoft::MicrosoftRecurrenceHelper

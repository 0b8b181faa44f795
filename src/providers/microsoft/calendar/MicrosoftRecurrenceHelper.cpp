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

std::vector<DayOfWeek> DaysOf(RecurrenceDayOfWeekType dayType);

/// The day or set of days that a relative pattern counts; none for another set, such as Monday, Tuesday and Friday.
std::optional<RecurrenceDayOfWeekType> DayTypeOf(const QStringList& daysOfWeek)
{
    const std::vector<DayOfWeek> days = Days::ParseDayString(daysOfWeek);
    if (days.empty())
        throw FormatException("MS Unknown DayOfWeek");
    if (days.size() == 1)
        return RecurrenceDayOfWeekType(days.front());
    using enum RecurrenceDayOfWeekType;
    for (const RecurrenceDayOfWeekType set : {Day, Weekday, WeekendDay}) {
        if (std::ranges::is_permutation(days, DaysOf(set)))
            return set;
    }
    return std::nullopt;
}

/// "The first of Monday, Tuesday or Friday" is the first day of the month that is one of them, as RFC 5545 says it.
RecurrencePatternBase RelativeRule(const MSRecurrencePattern& rule, int interval, int week, std::optional<int> month,
                                   std::optional<RecurrencePatternEnding> ending)
{
    static constexpr const char* kNames[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    QStringList days;
    for (const DayOfWeek day : Days::ParseDayString(rule.DaysOfWeek))
        days += kNames[int(day)];
    QString text = QString("FREQ=%1;INTERVAL=%2;BYDAY=%3;BYSETPOS=%4")
                       .arg(month ? "YEARLY" : "MONTHLY")
                       .arg(interval)
                       .arg(days.join(u','))
                       .arg(week);
    if (month)
        text += ";BYMONTH=" + QString::number(*month);
    return RecurrencePatternRule(text, ending);
}

/// The Outlook pattern that `RelativeRule` made the rule of.
MSRecurrencePattern RelativePatternOf(const Dialect& dialect, const RecurrencePatternBase& pattern)
{
    QMap<QString, QString> parts;
    for (const QString& part : pattern.Rule.split(u';'))
        parts.insert(part.section(u'=', 0, 0), part.section(u'=', 1));
    const bool isYearly = parts.value("FREQ") == "YEARLY";
    if ((!isYearly && parts.value("FREQ") != "MONTHLY") || !parts.contains("BYSETPOS") || !parts.contains("BYDAY"))
        throw ExceptionCreator::CreateNotImplementedException();

    static constexpr const char* kNames[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    std::vector<DayOfWeek> days;
    for (const QString& name : parts.value("BYDAY").split(u',')) {
        const auto found = std::ranges::find(kNames, name);
        if (found == std::end(kNames))
            throw ExceptionCreator::CreateNotImplementedException();
        days.push_back(DayOfWeek(found - std::begin(kNames)));
    }
    MSRecurrencePattern written{.Type = dialect.Spell(isYearly ? "RelativeYearly" : "RelativeMonthly"),
                                .Interval = parts.value("INTERVAL", "1").toInt()};
    written.DaysOfWeek = DayNames(days);
    written.Index = dialect.Spell(IntToDayOfWeekIndex(parts.value("BYSETPOS").toInt()));
    if (isYearly)
        written.Month = parts.value("BYMONTH").toInt();
    return written;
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
    if (type == Rule)
        return RelativePatternOf(dialect, pattern);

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
        if (const auto days = DayTypeOf(rule.DaysOfWeek))
            return RecurrencePatternRelativeMonthly(rule.Interval, ending, *days, week);
        return RelativeRule(rule, rule.Interval, week, std::nullopt, ending);
    case AbsoluteYearly: return RecurrencePatternAbsoluteYearly(years, ending, rule.DayOfMonth, rule.Month);
    case RelativeYearly:
        if (const auto days = DayTypeOf(rule.DaysOfWeek))
            return RecurrencePatternRelativeYearly(years, ending, *days, week, rule.Month);
        return RelativeRule(rule, years, week, rule.Month, ending);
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

#include "model/recurrence/RecurrencePattern.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "model/recurrence/RuleWalk.h"

#include <algorithm>
#include <unordered_set>

namespace Brevant {
namespace {

using Type = RecurrencePatternType;
using OptionalEnding = std::optional<RecurrencePatternEnding>;

/// More than any two zones' clocks differ by.
constexpr TimeSpan kZoneSlack = TimeSpan::FromDays(2);

/// Converts between the device's clock and the one that a rule runs on.
class RuleClock
{
public:
    explicit RuleClock(const Zone* zone) : device_(Clock::DeviceZone()), rule_(zone ? *zone : device_) {}

    DateTime FromDevice(DateTime value) const { return Convert(value, device_, rule_); }
    DateTime ToDevice(DateTime value) const { return Convert(value, rule_, device_); }

private:
    static DateTime Convert(DateTime value, const Zone& from, const Zone& to)
    {
        return &from == &to ? value : to.FromUtc(from.ToUtc(value), DateTimeKind::Local);
    }

    const Zone& device_;
    const Zone& rule_;
};

/// A start after this year is a placeholder or damage. Any earlier one is a date like others, however old: a birthday,
/// an anniversary.
bool IsPlausibleStart(DateTime start)
{
    return start.Year() <= 2100;
}

/// The starts, near enough to the range to overlap it, of the series itself and of its rule up to the ending.
std::vector<DateTime> RuleStartsNear(const RecurrencePatternBase& pattern, DateTime start, DateTime from, DateTime to,
                                     const RuleClock& clock)
{
    std::vector<DateTime> starts;
    const DateTime ownStart = clock.FromDevice(start);
    const DateTime patternStart = RuleWalk::FindStart(pattern, ownStart);
    if (patternStart != ownStart)
        starts.push_back(start);

    const RecurrencePatternEnding ending = pattern.Ending.value_or(RecurrencePatternEnding{});
    int count = 0;
    // Only a count needs the starts before the range.
    const DateTime skipTo = ending.ByNumber ? DateTime::MinValue() : from - kZoneSlack;
    RuleWalk::ForEach(
        pattern, patternStart, to + kZoneSlack,
        [&](DateTime onRuleClock) {
            if (onRuleClock >= from - kZoneSlack) {
                const DateTime onDevice = clock.ToDevice(onRuleClock);
                if (ending.ByDate && onDevice > *ending.ByDate)
                    return false;
                starts.push_back(onDevice);
            }
            return !ending.ByNumber || ++count < *ending.ByNumber;
        },
        skipTo, from - kZoneSlack);
    return starts;
}

std::optional<DateTime> NthStart(const RecurrencePatternBase& pattern, DateTime start, int n, const RuleClock& clock)
{
    std::optional<DateTime> nth;
    int count = 0;
    const DateTime patternStart = RuleWalk::FindStart(pattern, clock.FromDevice(start));
    // Only the walk's own bound applies: the nth start is counted, not kept.
    RuleWalk::ForEach(
        pattern, patternStart, DateTime::MaxValue(),
        [&](DateTime onRuleClock) {
            if (++count >= n)
                nth = clock.ToDevice(onRuleClock);
            return !nth;
        },
        DateTime::MinValue(), DateTime::MaxValue());
    return nth;
}

} // namespace

std::vector<DateTime> RecurrencePatternBase::ExpandRecurrenceStartDates(DateTime startDateTime,
                                                                        TimeSpan appointmentDuration,
                                                                        DateTime rangeStartDate, DateTime rangeEndDate,
                                                                        const Zone* ruleZone) const
{
    if (!IsPlausibleStart(startDateTime))
        return {};

    std::vector<DateTime> candidates;
    try {
        candidates = RuleStartsNear(*this, startDateTime, rangeStartDate - appointmentDuration, rangeEndDate,
                                    RuleClock(ruleZone));
    } catch (const std::exception& error) {
        GlobalExceptionHandler::LogExceptionInfo(error);
        return {};
    }
    candidates.insert(candidates.end(), IncludedDates.begin(), IncludedDates.end());

    // Seeded with the exclusions, the one set keeps out both them and repeats.
    std::unordered_set<DateTime> taken(ExcludedDates.begin(), ExcludedDates.end());
    std::vector<DateTime> starts;
    for (const DateTime start : candidates) {
        if (DateTimeRange::IsInRange(start, start + appointmentDuration, rangeStartDate, rangeEndDate) &&
            taken.insert(start).second)
            starts.push_back(start);
    }
    return starts;
}

std::optional<DateTime> RecurrencePatternBase::GetRecurrenceEndDate(DateTime startDateTime,
                                                                    TimeSpan appointmentDuration,
                                                                    const Zone* ruleZone) const
{
    if (!Ending || (Ending->ByNumber && !IsPlausibleStart(startDateTime)))
        return std::nullopt;

    std::optional<DateTime> lastStart = Ending->ByDate;
    try {
        if (Ending->ByNumber)
            lastStart = NthStart(*this, startDateTime, *Ending->ByNumber, RuleClock(ruleZone));
    } catch (const std::exception& error) {
        GlobalExceptionHandler::LogExceptionInfo(error);
        return std::nullopt;
    }
    if (!lastStart)
        return std::nullopt;

    for (const DateTime included : IncludedDates)
        lastStart = std::max(*lastStart, included);
    return *lastStart + appointmentDuration;
}

DateTime RecurrencePatternBase::GetPatternStartDateTime(DateTime startDateTime) const
{
    return RuleWalk::FindStart(*this, startDateTime);
}

RecurrencePatternBase RecurrencePatternBase::Clone(DateTime startDateTime) const
{
    RecurrencePatternBase clone = *this;
    const auto isEarlier = [&](DateTime date) { return date < startDateTime; };
    std::erase_if(clone.IncludedDates, isEarlier);
    std::erase_if(clone.ExcludedDates, isEarlier);
    return clone;
}

DayOfWeek RecurrencePatternBase::GetFirstDayOfWeek() const
{
    return FirstDayOfWeek.value_or(CalendarConfiguration::FirstDayOfWeek());
}

RecurrencePatternBase RecurrencePatternDaily(int interval, OptionalEnding ending)
{
    return {.PatternType = Type::Daily, .Interval = interval, .Ending = ending};
}

RecurrencePatternBase RecurrencePatternWeekly(int interval, OptionalEnding ending, std::vector<DayOfWeek> daysOfWeek,
                                              std::optional<DayOfWeek> firstDayOfWeek)
{
    return {.PatternType = Type::Weekly,
            .Interval = interval,
            .Ending = ending,
            .FirstDayOfWeek = firstDayOfWeek,
            .DaysOfWeek = std::move(daysOfWeek)};
}

RecurrencePatternBase RecurrencePatternAbsoluteMonthly(int interval, OptionalEnding ending, int dayOfMonth,
                                                       bool onlyExactDates)
{
    return {.PatternType = Type::AbsoluteMonthly,
            .Interval = interval,
            .Ending = ending,
            .DayOfMonth = dayOfMonth,
            .OnlyExactDates = onlyExactDates};
}

RecurrencePatternBase RecurrencePatternRelativeMonthly(int interval, OptionalEnding ending,
                                                       RecurrenceDayOfWeekType dayType, int dayOfWeekIndex)
{
    return {.PatternType = Type::RelativeMonthly,
            .Interval = interval,
            .Ending = ending,
            .RecurrenceDayOfWeekType = dayType,
            .DayOfWeekIndex = dayOfWeekIndex};
}

RecurrencePatternBase RecurrencePatternAbsoluteYearly(int interval, OptionalEnding ending, int dayOfMonth,
                                                      int monthOfYear, bool onlyExactDates)
{
    RecurrencePatternBase pattern = RecurrencePatternAbsoluteMonthly(interval, ending, dayOfMonth, onlyExactDates);
    pattern.PatternType = Type::AbsoluteYearly;
    pattern.MonthOfYear = monthOfYear;
    return pattern;
}

RecurrencePatternBase RecurrencePatternRelativeYearly(int interval, OptionalEnding ending,
                                                      RecurrenceDayOfWeekType dayType, int dayOfWeekIndex,
                                                      int monthOfYear)
{
    RecurrencePatternBase pattern = RecurrencePatternRelativeMonthly(interval, ending, dayType, dayOfWeekIndex);
    pattern.PatternType = Type::RelativeYearly;
    pattern.MonthOfYear = monthOfYear;
    return pattern;
}

RecurrencePatternBase RecurrencePatternRule(QString rule, OptionalEnding ending)
{
    return {.PatternType = Type::Rule, .Interval = 1, .Ending = ending, .Rule = std::move(rule)};
}

RecurrencePatternBase RecurrencePatternDatesList(int interval, OptionalEnding ending)
{
    return {.PatternType = Type::DatesList, .Interval = interval, .Ending = ending};
}

RecurrencePatternBase RecurrencePatternError()
{
    return {};
}

} // namespace Brevant

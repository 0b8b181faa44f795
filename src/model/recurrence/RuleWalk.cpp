#include "model/recurrence/RuleWalk.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/time/DateTimeExtensions.h"
#include "model/recurrence/RecurrenceRuleIterator.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace Brevant::RuleWalk {
namespace {

using Type = RecurrencePatternType;
using Visitor = std::function<bool(DateTime)>;

constexpr int kLastInMonth = -1;
/// How many months or years to try before giving up on a rule such as "every 30 February".
constexpr int kMaxStartCandidates = 100;
/// A received rule may repeat every second; no calendar shows more starts of one series than this in one walk.
constexpr int kMaxRuleStarts = 100'000;

bool IsYearly(const RecurrencePatternBase& rule)
{
    return rule.PatternType == Type::AbsoluteYearly || rule.PatternType == Type::RelativeYearly;
}

bool IsRelative(const RecurrencePatternBase& rule)
{
    return rule.PatternType == Type::RelativeMonthly || rule.PatternType == Type::RelativeYearly;
}

bool StepsByMonths(const RecurrencePatternBase& rule)
{
    return IsYearly(rule) || IsRelative(rule) || rule.PatternType == Type::AbsoluteMonthly;
}

qint64 Interval(const RecurrencePatternBase& rule)
{
    if (rule.Interval < 1)
        throw ArgumentException("Recurrence interval below 1: " + QString::number(rule.Interval));
    return rule.Interval;
}

qint64 MonthsPerStep(const RecurrencePatternBase& rule)
{
    return Interval(rule) * (IsYearly(rule) ? 12 : 1);
}

/// Date arithmetic stops at the end of the calendar, so a walk must stop there too.
bool IsWithin(DateTime period, DateTime until)
{
    return period <= until && period < DateTime::MaxValue();
}

/// Keeps the time of day.
DateTime FirstOfMonth(DateTime value)
{
    return value.AddDays(1 - value.Day());
}

bool DayOfWeekMatch(RecurrenceDayOfWeekType type, DayOfWeek day)
{
    const bool isWeekend = day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
    switch (type) {
    case RecurrenceDayOfWeekType::Day: return true;
    case RecurrenceDayOfWeekType::Weekday: return !isWeekend;
    case RecurrenceDayOfWeekType::WeekendDay: return isWeekend;
    default: return static_cast<int>(type) == static_cast<int>(day);
    }
}

std::optional<DateTime> RelativeDay(const RecurrencePatternBase& rule, DateTime firstOfMonth, int daysInMonth)
{
    const bool fromEnd = rule.DayOfWeekIndex == kLastInMonth;
    int remaining = fromEnd ? 1 : rule.DayOfWeekIndex;
    for (int i = 0; i < daysInMonth && remaining > 0; ++i) {
        const DateTime day = firstOfMonth.AddDays(fromEnd ? daysInMonth - 1 - i : i);
        if (DayOfWeekMatch(rule.RecurrenceDayOfWeekType, day.DayOfWeek()) && --remaining == 0)
            return day;
    }
    return std::nullopt;
}

/// The rule's day in one month; none when the month has no fifth Monday, or no 31st and `onlyExact` is set.
std::optional<DateTime> DayInMonth(const RecurrencePatternBase& rule, DateTime firstOfMonth, bool onlyExact)
{
    const int daysInMonth = DateTime::DaysInMonth(firstOfMonth.Year(), firstOfMonth.Month());
    if (IsRelative(rule))
        return RelativeDay(rule, firstOfMonth, daysInMonth);
    if (rule.DayOfMonth < 1 || (onlyExact && rule.DayOfMonth > daysInMonth))
        return std::nullopt;
    return firstOfMonth.AddDays(std::min(rule.DayOfMonth, daysInMonth) - 1);
}

/// The latest of `first`, `first` + `step`, `first` + 2 `step` … that is not later than `skipTo`.
DateTime SkipSteps(DateTime first, TimeSpan step, DateTime skipTo)
{
    if (skipTo <= first)
        return first;
    return first + TimeSpan::FromTicks((skipTo - first).Ticks() / step.Ticks() * step.Ticks());
}

void WalkDays(const RecurrencePatternBase& rule, DateTime start, DateTime until, const Visitor& visit, DateTime skipTo)
{
    const TimeSpan step = TimeSpan::FromDays(double(Interval(rule)));
    for (DateTime day = SkipSteps(start, step, skipTo); IsWithin(day, until); day += step) {
        if (!visit(day))
            return;
    }
}

void WalkWeeks(const RecurrencePatternBase& rule, DateTime start, DateTime until, const Visitor& visit, DateTime skipTo)
{
    if (rule.DaysOfWeek.empty())
        return;
    const TimeSpan step = TimeSpan::FromDays(double(7 * Interval(rule)));
    const DateTime firstWeek = GetFirstDayOfWeek(start, rule.GetFirstDayOfWeek());
    for (DateTime week = SkipSteps(firstWeek, step, skipTo); IsWithin(week, until); week += step) {
        for (int i = 0; i < 7; ++i) {
            const DateTime day = week.AddDays(i);
            if (day >= start && std::ranges::count(rule.DaysOfWeek, day.DayOfWeek()) > 0 && !visit(day))
                return;
        }
    }
}

void WalkMonths(const RecurrencePatternBase& rule, DateTime start, DateTime until, const Visitor& visit,
                DateTime skipTo)
{
    const qint64 step = MonthsPerStep(rule);
    DateTime first = FirstOfMonth(start);
    if (skipTo > first) {
        const qint64 months = (skipTo.Year() - first.Year()) * 12LL + skipTo.Month() - first.Month();
        first = first.AddMonths(months / step * step);
    }
    for (DateTime month = first; IsWithin(month, until); month = month.AddMonths(step)) {
        const auto day = DayInMonth(rule, month, rule.OnlyExactDates);
        if (day && !visit(*day))
            return;
    }
}

/// A walk that counts a rule's starts from the first, as an ending by number does, may walk far to reach today: of a
/// rule that repeats within a day it goes on past the bound of one search, as far as the budget of its thread allows,
/// and without a budget as far as that of one calendar's synchronisation.
constexpr qint64 kMaxCountingSteps = 1'000'000;
/// Yet no such walk may take the calendar's whole budget from its other series: it walks this many starts at most,
/// some 28 years of hourly ones.
constexpr qint64 kMaxCountedStarts = 250'000;

bool NoteCut(const QString& message)
{
    RuleExpansionBudget::NoteCut();
    GlobalExceptionHandler::LogExceptionInfo(Exception(message));
    return false;
}

bool WalkRule(const RecurrencePatternBase& rule, DateTime start, DateTime until, const Visitor& visit, DateTime skipTo,
              DateTime keptFrom)
{
    const bool counts = skipTo == DateTime::MinValue() && RecurrenceRuleIterator::SubDailyStep(rule.Rule);
    std::atomic<qint64> ownSteps = kMaxCountingSteps;
    std::optional<RuleExpansionBudget> ownBudget;
    if (counts && !RuleExpansionBudget::Current())
        ownBudget.emplace(ownSteps);

    // The starts walked to reach a count are bounded as a walk; only those kept count against what a series may show.
    qint64 walked = 0;
    int kept = 0;
    for (DateTime from = skipTo;;) {
        RecurrenceRuleIterator iterator(rule.Rule, start, from, until);
        const int maxKept = iterator.IsSubDaily() ? kMaxSubDailyRuleStarts : kMaxRuleStarts;
        for (;; ++walked) {
            const std::optional<DateTime> next = iterator.Next();
            if (!next && iterator.IsCut()) {
                // Each start costs a step of the budget, which bounds such a walk.
                if (counts && iterator.SearchedTo() >= from)
                    break;
                return NoteCut("Recurrence rule searched no further: " + rule.Rule);
            }
            if (!next || *next > until)
                return true;
            if (walked == (counts ? kMaxCountedStarts : kMaxRuleStarts) || kept == maxKept) {
                return NoteCut(QString("Recurrence rule cut after %1 starts, %2 of them kept: %3")
                                   .arg(walked)
                                   .arg(kept)
                                   .arg(rule.Rule));
            }
            if (*next >= keptFrom)
                ++kept;
            if (!visit(*next))
                return true;
        }
        from = iterator.SearchedTo() + TimeSpan::FromSeconds(1);
    }
}

} // namespace

DateTime FindStart(const RecurrencePatternBase& rule, DateTime seriesStart)
{
    if (rule.PatternType == Type::Rule) {
        RecurrenceRuleIterator iterator(rule.Rule, seriesStart);
        if (const auto first = iterator.Next())
            return *first;
        if (iterator.IsCut())
            RuleExpansionBudget::NoteCut();
        throw InvalidOperationException("The recurrence rule produces no date: " + rule.Rule);
    }
    if (!StepsByMonths(rule))
        return seriesStart;

    DateTime month = FirstOfMonth(seriesStart);
    if (IsYearly(rule)) {
        if (rule.MonthOfYear < 1 || rule.MonthOfYear > 12)
            throw ArgumentException("Recurrence month out of range: " + QString::number(rule.MonthOfYear));
        month = month.AddMonths(rule.MonthOfYear - month.Month());
    }
    for (int tried = 0; tried < kMaxStartCandidates && month < DateTime::MaxValue(); ++tried) {
        const auto day = DayInMonth(rule, month, true);
        if (day && *day >= seriesStart)
            return *day;
        month = month.AddMonths(MonthsPerStep(rule));
    }
    throw InvalidOperationException("GetPatternStartDateTime LOOP error");
}

bool ForEach(const RecurrencePatternBase& rule, DateTime patternStart, DateTime until, const Visitor& visit,
             DateTime skipTo, DateTime keptFrom)
{
    if (rule.PatternType == Type::Rule)
        return WalkRule(rule, patternStart, until, visit, skipTo, keptFrom);
    if (rule.PatternType == Type::Daily)
        WalkDays(rule, patternStart, until, visit, skipTo);
    else if (rule.PatternType == Type::Weekly)
        WalkWeeks(rule, patternStart, until, visit, skipTo);
    else if (StepsByMonths(rule))
        WalkMonths(rule, patternStart, until, visit, skipTo);
    return true;
}

} // namespace Brevant::RuleWalk

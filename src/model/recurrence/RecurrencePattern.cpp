#include "model/recurrence/RecurrencePattern.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "model/recurrence/RecurrenceRuleIterator.h"
#include "model/recurrence/RuleWalk.h"

#include <algorithm>
#include <deque>
#include <functional>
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

using Keep = std::function<bool(DateTime onRuleClock, DateTime onDevice)>;

/// Walks a series' rule up to its ending and hands each start from `from` to `until` (on the rule's clock) to `keep`,
/// until it returns false. Of a rule that repeats within a day the walk hands out at most so many from `keptFrom` on.
/// False when a bound cut the walk short.
struct SeriesWalk
{
    const RecurrencePatternBase& Pattern;
    DateTime PatternStart;
    const RuleClock& Clock;

    bool IsCounted() const { return Pattern.Ending && Pattern.Ending->ByNumber; }

    bool operator()(DateTime from, DateTime until, DateTime keptFrom, const Keep& keep) const
    {
        const RecurrencePatternEnding ending = Pattern.Ending.value_or(RecurrencePatternEnding{});
        int count = 0;
        // Only a count needs the starts before the range.
        const DateTime skipTo = ending.ByNumber ? DateTime::MinValue() : from;
        return RuleWalk::ForEach(
            Pattern, PatternStart, until,
            [&](DateTime onRuleClock) {
                if (onRuleClock >= from) {
                    const DateTime onDevice = Clock.ToDevice(onRuleClock);
                    if ((ending.ByDate && onDevice > *ending.ByDate) || !keep(onRuleClock, onDevice))
                        return false;
                }
                return !ending.ByNumber || ++count < *ending.ByNumber;
            },
            skipTo, keptFrom);
    }
};

/// How far back from today the starts of a series within a day are looked for, in steps of its rule: as far as one
/// search of the rule goes forward.
constexpr qint64 kMaxStepsBack = 200'000;

/// The latest starts of a series without a count from `from` to before `end`, at least `room` of them where there are
/// (the caller cuts the rest). The walk goes back from `end`, or from the series' ending when that comes first, by
/// spans that double, so that neither a rule of every second nor one that seldom holds walks far for them. A span that
/// a bound cuts short would leave a gap before the later ones, so the walk ends before it. `isCut` tells whether it
/// stopped short of `from`.
std::deque<DateTime> LatestBefore(const SeriesWalk& walk, TimeSpan step, DateTime from, DateTime end, size_t room,
                                  bool& isCut)
{
    // A day more than a change of the clocks shifts the ending by.
    if (const auto& ending = walk.Pattern.Ending; ending && ending->ByDate && *ending->ByDate < end)
        end = std::min(end, walk.Clock.FromDevice(*ending->ByDate) + step + TimeSpan::FromDays(1));
    std::deque<DateTime> latest;
    qint64 walked = 0;
    bool isWhole = true;
    for (qint64 steps = 1; latest.size() <= room && end > from && steps > 0 && isWhole;
         steps = std::min(2 * steps, kMaxStepsBack - walked)) {
        const bool reachesFrom = step.Ticks() > (end - from).Ticks() / steps;
        const DateTime begin = reachesFrom ? from : end - TimeSpan::FromTicks(step.Ticks() * steps);
        std::vector<DateTime> span;
        isWhole = walk(begin, end, DateTime::MaxValue(), [&](DateTime onRuleClock, DateTime onDevice) {
            if (onRuleClock >= end)
                return false;
            span.push_back(onDevice);
            return true;
        });
        if (!isWhole)
            break;
        latest.insert(latest.begin(), span.begin(), span.end());
        end = begin;
        walked += steps;
    }
    isCut = isCut || (latest.size() <= room && end > from);
    return latest;
}

/// A rule that repeats within a day may give a range more starts than a series keeps. Those kept are the ones nearest
/// today: up to `kMaxSubDailyRuleStarts` from today on, of which up to `kMaxSubDailyRuleStartsBefore` give way to the
/// latest before today, and all before today that the others leave room for. What is cut is the far past and the far
/// future, never today.
void KeepNearToday(const SeriesWalk& walk, TimeSpan step, DateTime from, DateTime to, std::vector<DateTime>& starts)
{
    constexpr size_t kMax = kMaxSubDailyRuleStarts;
    const DateTime today = std::clamp(walk.Clock.FromDevice(Clock::Today()), from, to);
    std::deque<DateTime> before;
    std::vector<DateTime> ahead;
    bool isCut = false;
    const auto keepAhead = [&](DateTime, DateTime onDevice) {
        ahead.push_back(onDevice);
        return true;
    };
    if (walk.IsCounted()) {
        // A count walks from the series' start anyway.
        walk(from, to, today, [&](DateTime onRuleClock, DateTime onDevice) {
            if (onRuleClock >= today)
                return keepAhead(onRuleClock, onDevice);
            before.push_back(onDevice);
            if (before.size() > kMax) {
                before.pop_front();
                isCut = true;
            }
            return true;
        });
    } else {
        walk(today, to, today, keepAhead);
    }
    const size_t room = kMax - std::min(ahead.size(), kMax - kMaxSubDailyRuleStartsBefore);
    if (!walk.IsCounted())
        before = LatestBefore(walk, step, from, today, room, isCut);
    if (before.size() > room) {
        before.erase(before.begin(), before.end() - qsizetype(room));
        isCut = true;
    }
    if (ahead.size() > kMax - before.size()) {
        ahead.resize(kMax - before.size());
        isCut = true;
    }
    if (isCut) {
        RuleExpansionBudget::NoteCut();
        GlobalExceptionHandler::LogExceptionInfo(
            Exception("Recurrence rule kept only the starts nearest today: " + walk.Pattern.Rule));
    }
    starts.insert(starts.end(), before.begin(), before.end());
    starts.insert(starts.end(), ahead.begin(), ahead.end());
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

    const SeriesWalk walk{pattern, patternStart, clock};
    if (pattern.PatternType == Type::Rule) {
        if (const auto step = RecurrenceRuleIterator::SubDailyStep(pattern.Rule)) {
            KeepNearToday(walk, *step, from - kZoneSlack, to + kZoneSlack, starts);
            return starts;
        }
    }
    walk(from - kZoneSlack, to + kZoneSlack, from - kZoneSlack, [&](DateTime, DateTime onDevice) {
        starts.push_back(onDevice);
        return true;
    });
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

bool RecurrencePatternBase::RepeatsWithinADay() const
{
    return PatternType == Type::Rule && RecurrenceRuleIterator::SubDailyStep(Rule).has_value();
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

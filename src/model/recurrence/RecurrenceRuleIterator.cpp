#include "model/recurrence/RecurrenceRuleIterator.h"

#include "common/errors/Exception.h"

#include <libical/ical.h>

#include <QDate>
#include <algorithm>

namespace Brevant {
namespace {

/// The parts that libical reads: without the ending, and without extensions, which it refuses.
QByteArray ExpandedParts(const QString& rule)
{
    QStringList parts;
    for (const QString& part : rule.split(u';', Qt::SkipEmptyParts)) {
        const QString key = part.section(u'=', 0, 0).trimmed().toUpper();
        if (key != u"COUNT" && key != u"UNTIL" && !key.startsWith(u"X-"))
            parts << part;
    }
    return parts.join(u';').toLatin1();
}

/// libical leaves the name of a calendar scale (RSCALE) to the caller to free.
struct ReadRule
{
    icalrecurrencetype Rule;
    std::unique_ptr<char, decltype(&icalmemory_free_buffer)> Scale{nullptr, icalmemory_free_buffer};
};

std::optional<ReadRule> Read(const QString& rule)
{
    // No rule part holds a character outside ASCII.
    if (std::ranges::any_of(rule, [](QChar c) { return c.unicode() > 127; }))
        return std::nullopt;
    const QByteArray text = ExpandedParts(rule);
    icalerror_clear_errno();
    ReadRule parsed{icalrecurrencetype_from_string(text.constData())};
    parsed.Scale.reset(parsed.Rule.rscale);
    if (parsed.Rule.freq == ICAL_NO_RECURRENCE || icalerrno != ICAL_NO_ERROR) {
        icalerror_clear_errno();
        return std::nullopt;
    }
    return parsed;
}

bool IsEmpty(const short* list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool RepeatsWithinADay(icalrecurrencetype_frequency frequency)
{
    return frequency == ICAL_SECONDLY_RECURRENCE || frequency == ICAL_MINUTELY_RECURRENCE ||
           frequency == ICAL_HOURLY_RECURRENCE;
}

/// Takes a limiting list out of the rule, to be checked by the caller.
std::vector<int> TakeOut(short* list)
{
    std::vector<int> values;
    for (int i = 0; list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        values.push_back(list[i]);
    list[0] = ICAL_RECURRENCE_ARRAY_MAX;
    return values;
}

/// libical 3.0 misplaces the weeks of a yearly rule that reach over the turn of the year (week 52 or 53, the last, or
/// the first), so that it misses most Sundays of the last week and gives a Wednesday for the Mondays of the first. A
/// rule of plain weekdays in some weeks is walked as those weekdays all year, and the weeks are checked here.
bool TakesOutWeeks(const icalrecurrencetype& rule)
{
    if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.interval > 1 || IsEmpty(rule.by_week_no) || IsEmpty(rule.by_day) ||
        !IsEmpty(rule.by_set_pos) || !IsEmpty(rule.by_month) || !IsEmpty(rule.by_month_day) ||
        !IsEmpty(rule.by_year_day))
        return false;
    for (int i = 0; rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
            return false;
    }
    return true;
}

/// The first day of the week that holds `date`, weeks beginning on `weekStart` (0 for Sunday).
QDate WeekStartOf(QDate date, int weekStart)
{
    return date.addDays(-((date.dayOfWeek() % 7 - weekStart + 7) % 7));
}

/// Whether `date` lies in one of the numbered weeks, counted as RFC 5545 does: the first week of a year is the first
/// that has at least four of its days in it, so the one that holds 4 January; a negative number counts from the end.
bool IsInWeeks(const std::vector<int>& weeks, int weekStart, QDate date)
{
    if (weeks.empty())
        return true;
    const QDate week = WeekStartOf(date, weekStart);
    const int year = week.addDays(3).year();
    const QDate first = WeekStartOf(QDate(year, 1, 4), weekStart);
    const int number = int(first.daysTo(week) / 7) + 1;
    const int count = int(first.daysTo(WeekStartOf(QDate(year + 1, 1, 4), weekStart)) / 7);
    return std::ranges::any_of(weeks, [&](int n) { return n == (n > 0 ? number : number - count - 1); });
}

bool Admits(const std::vector<int>& values, int value)
{
    return values.empty() || std::ranges::count(values, value) > 0;
}

/// Days of the month expand a yearly rule over all its months (RFC 5545, 3.3.10), where libical 3.0 keeps to the
/// month of the start: named, the months say so to it too.
void NameEveryMonth(icalrecurrencetype& rule)
{
    if (rule.freq != ICAL_YEARLY_RECURRENCE || IsEmpty(rule.by_month_day) || !IsEmpty(rule.by_month) ||
        !IsEmpty(rule.by_week_no) || !IsEmpty(rule.by_year_day))
        return;
    for (short month = 1; month <= 12; ++month)
        rule.by_month[month - 1] = month;
    rule.by_month[12] = ICAL_RECURRENCE_ARRAY_MAX;
}

/// libical looks for a rule's next start step by step of its frequency, so that a rule that rarely or never holds,
/// such as every second of December, takes long to search: no search goes further than so many steps.
constexpr qint64 kMaxSearchSteps = 200'000;

thread_local RuleExpansionBudget* currentBudget = nullptr;

double SecondsPerStep(const icalrecurrencetype& rule)
{
    constexpr double kDay = 86'400;
    const double interval = std::max<short>(rule.interval, 1);
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE: return interval;
    case ICAL_MINUTELY_RECURRENCE: return 60 * interval;
    case ICAL_HOURLY_RECURRENCE: return 3'600 * interval;
    case ICAL_DAILY_RECURRENCE: return kDay * interval;
    case ICAL_WEEKLY_RECURRENCE: return 7 * kDay * interval;
    case ICAL_MONTHLY_RECURRENCE: return 31 * kDay * interval;
    default: return 366 * kDay * interval;
    }
}

icaltimetype ToIcal(DateTime value)
{
    icaltimetype time = icaltime_null_time();
    time.year = value.Year();
    time.month = value.Month();
    time.day = value.Day();
    time.hour = value.Hour();
    time.minute = value.Minute();
    time.second = value.Second();
    return time;
}

DateTime FromIcal(icaltimetype time, DateTimeKind kind)
{
    return DateTime::TryCreate(time.year, time.month, time.day, time.hour, time.minute, time.second, kind)
        .value_or(DateTime::MaxValue());
}

} // namespace

RuleExpansionBudget::RuleExpansionBudget(std::atomic<qint64>& steps) : steps_(steps), outer_(currentBudget)
{
    currentBudget = this;
}

RuleExpansionBudget::~RuleExpansionBudget()
{
    currentBudget = outer_;
}

RuleExpansionBudget* RuleExpansionBudget::Current()
{
    return currentBudget;
}

void RuleExpansionBudget::NoteCut()
{
    if (currentBudget)
        currentBudget->hasCut_ = true;
}

qint64 RuleExpansionBudget::Take(qint64 wanted)
{
    qint64 left = steps_.load();
    qint64 granted = 0;
    do {
        granted = std::clamp<qint64>(left, 0, wanted);
    } while (!steps_.compare_exchange_weak(left, left - granted));
    return granted;
}

void RuleExpansionBudget::GiveBack(qint64 unused)
{
    if (unused > 0)
        steps_ += unused;
}

void RecurrenceRuleIterator::Free::operator()(icalrecur_iterator_impl* iterator) const
{
    icalrecur_iterator_free(iterator);
}

RecurrenceRuleIterator::RecurrenceRuleIterator(const QString& rule, DateTime start, DateTime from, DateTime until)
    : start_(start), fraction_(TimeSpan::FromTicks(start.Ticks() % TimeSpan::kTicksPerSecond)), from_(from)
{
    std::optional<ReadRule> parsed = Read(rule);
    if (!parsed)
        throw FormatException("Unreadable recurrence rule: " + rule);
    icalrecurrencetype& read = parsed->Rule;
    NameEveryMonth(read);
    isSubDaily_ = RepeatsWithinADay(read.freq);

    // With an interval, libical 3.0 applies the limiting hours, minutes and seconds of a rule that repeats within a
    // day as if it repeated daily, so that every 7 hours at 1 and 8 o'clock becomes every day at 1 and 8: the rule
    // is walked without them and they are checked here.
    if (isSubDaily_ && read.interval > 1) {
        hours_ = TakeOut(read.by_hour);
        if (read.freq != ICAL_HOURLY_RECURRENCE)
            minutes_ = TakeOut(read.by_minute);
        if (read.freq == ICAL_SECONDLY_RECURRENCE)
            seconds_ = TakeOut(read.by_second);
    }
    if (TakesOutWeeks(read)) {
        weeks_ = TakeOut(read.by_week_no);
        weekStart_ = read.week_start == ICAL_NO_WEEKDAY ? 1 : int(read.week_start) - 1;
    }
    secondsPerStep_ = SecondsPerStep(read);

    // libical's own way to begin later (icalrecur_iterator_set_start) loses the phase of a rule that repeats within
    // a day and may hand out the new beginning itself, so the walk begins at a start of the rule's own: a whole
    // number of intervals after the series' start, before `from`, where the interval is fixed; at the series' start
    // where it is not (months and years).
    DateTime walkStart = start;
    if (from > start && read.freq != ICAL_MONTHLY_RECURRENCE && read.freq != ICAL_YEARLY_RECURRENCE) {
        const qint64 step = qint64(secondsPerStep_) * TimeSpan::kTicksPerSecond;
        walkStart = start + TimeSpan::FromTicks(((from - start).Ticks() - 1) / step * step);
    }
    // The steps from the walk's start to `from` are spent too.
    searchFrom_ = walkStart;
    searchedTo_ = walkStart;

    budget_ = RuleExpansionBudget::Current();
    grantedSteps_ = budget_ ? budget_->Take(kMaxSearchSteps) : kMaxSearchSteps;
    constexpr double kSecondsOfTheCalendar = 3.2e11;
    const double searchSeconds = double(grantedSteps_) * secondsPerStep_;
    const DateTime searchEnd =
        searchSeconds < kSecondsOfTheCalendar ? walkStart + TimeSpan::FromSeconds(searchSeconds) : DateTime::MaxValue();
    isCut_ = searchEnd < until;
    searchEnd_ = std::min(until, searchEnd);
    if (searchEnd_ < DateTime::MaxValue())
        read.until = ToIcal(searchEnd_);

    iterator_.reset(icalrecur_iterator_new(read, ToIcal(walkStart)));
    scale_ = std::move(parsed->Scale);
    if (!iterator_) {
        icalerror_clear_errno();
        if (budget_)
            budget_->GiveBack(grantedSteps_);
        throw FormatException("The recurrence rule produces no date: " + rule);
    }
    if (grantedSteps_ == 0)
        iterator_.reset();
}

RecurrenceRuleIterator::~RecurrenceRuleIterator()
{
    if (!budget_)
        return;
    const double spent = std::max((searchedTo_ - searchFrom_).TotalSeconds() / secondsPerStep_ + 1, double(calls_));
    budget_->GiveBack(grantedSteps_ - std::min(qint64(spent), grantedSteps_));
}

bool RecurrenceRuleIterator::IsReadable(const QString& rule)
{
    return Read(rule).has_value();
}

std::optional<TimeSpan> RecurrenceRuleIterator::SubDailyStep(const QString& rule)
{
    const std::optional<ReadRule> parsed = Read(rule);
    if (!parsed || !RepeatsWithinADay(parsed->Rule.freq))
        return std::nullopt;
    return TimeSpan::FromSeconds(SecondsPerStep(parsed->Rule));
}

DateTime RecurrenceRuleIterator::SearchedTo() const
{
    // libical searches in whole seconds.
    return searchedTo_ - TimeSpan::FromTicks(searchedTo_.Ticks() % TimeSpan::kTicksPerSecond) + fraction_;
}

std::optional<DateTime> RecurrenceRuleIterator::Next()
{
    while (iterator_) {
        // Each start that libical hands out counts as a step too, as a rule of months may give every minute.
        if (++calls_ > grantedSteps_) {
            isCut_ = true;
            break;
        }
        const icaltimetype next = icalrecur_iterator_next(iterator_.get());
        if (icaltime_is_null_time(next))
            break;
        const DateTime found = FromIcal(next, start_.Kind());
        if (found == DateTime::MaxValue())
            break;
        const DateTime value = found + fraction_;
        searchedTo_ = std::max(searchedTo_, found);
        // libical may hand out the walk's own start although the rule does not hold there.
        if (value < from_ || (last_ && value <= *last_) || !Admits(hours_, next.hour) ||
            !Admits(minutes_, next.minute) || !Admits(seconds_, next.second) ||
            !IsInWeeks(weeks_, weekStart_, QDate(next.year, next.month, next.day)))
            continue;
        last_ = value;
        return value;
    }
    if (iterator_ && calls_ <= grantedSteps_)
        searchedTo_ = std::max(searchedTo_, searchEnd_);
    iterator_.reset();
    return std::nullopt;
}

} // namespace Brevant

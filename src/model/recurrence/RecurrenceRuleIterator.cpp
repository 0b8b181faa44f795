#include "model/recurrence/RecurrenceRuleIterator.h"

#include "common/errors/Exception.h"

#include <libical/ical.h>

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
constexpr double kMaxSearchSteps = 200'000;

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

} // namespace

void RecurrenceRuleIterator::Free::operator()(icalrecur_iterator_impl* iterator) const
{
    icalrecur_iterator_free(iterator);
}

RecurrenceRuleIterator::RecurrenceRuleIterator(const QString& rule, DateTime start, DateTime from, DateTime until)
    : start_(start), fraction_(TimeSpan::FromTicks(start.Ticks() % TimeSpan::kTicksPerSecond))
{
    std::optional<ReadRule> parsed = Read(rule);
    if (!parsed)
        throw FormatException("Unreadable recurrence rule: " + rule);
    NameEveryMonth(parsed->Rule);

    const DateTime searchFrom = std::max(start, from);
    constexpr double kSecondsOfTheCalendar = 3.2e11;
    const double searchSeconds = kMaxSearchSteps * SecondsPerStep(parsed->Rule);
    const DateTime searchEnd = searchSeconds < kSecondsOfTheCalendar ? searchFrom + TimeSpan::FromSeconds(searchSeconds)
                                                                     : DateTime::MaxValue();
    isCut_ = searchEnd < until;
    if (const DateTime last = std::min(until, searchEnd); last < DateTime::MaxValue())
        parsed->Rule.until = ToIcal(last);

    iterator_.reset(icalrecur_iterator_new(parsed->Rule, ToIcal(start)));
    scale_ = std::move(parsed->Scale);
    if (!iterator_) {
        icalerror_clear_errno();
        throw FormatException("The recurrence rule produces no date: " + rule);
    }
    if (from > start)
        icalrecur_iterator_set_start(iterator_.get(), ToIcal(from));
}

RecurrenceRuleIterator::~RecurrenceRuleIterator() = default;

bool RecurrenceRuleIterator::IsReadable(const QString& rule)
{
    return Read(rule).has_value();
}

std::optional<DateTime> RecurrenceRuleIterator::Next()
{
    const icaltimetype next = icalrecur_iterator_next(iterator_.get());
    if (icaltime_is_null_time(next))
        return std::nullopt;
    const auto value =
        DateTime::TryCreate(next.year, next.month, next.day, next.hour, next.minute, next.second, start_.Kind());
    return value ? std::optional(*value + fraction_) : std::nullopt;
}

} // namespace Brevant

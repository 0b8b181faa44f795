#include "formats/icalendar/TimeZoneRules.h"

#include "common/time/TimeZoneHelper.h"
#include "common/time/Zone.h"
#include "formats/lines/Values.h"

#include <QTimeZone>
#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Brevant::ICal {
namespace {

constexpr QStringView kDayNames[] = {u"SU", u"MO", u"TU", u"WE", u"TH", u"FR", u"SA"};
constexpr QStringView kTimeKeys[] = {u"BYHOUR", u"BYMINUTE", u"BYSECOND"};

// ---- Reading a definition -------------------------------------------------------------------------------------------

/// Rules that begin in a distant past are followed from here on: nothing that a calendar shows lies before it.
constexpr int kFirstFollowedYear = 1900;
constexpr int kLastFollowedYear = 2200;
/// A calendar is outside input: it may hold any number of definitions, and each costs a table. The full history of a
/// zone takes a few dozen blocks and a few hundred changes.
constexpr size_t kMaxDefinedZones = 256;
constexpr size_t kMaxBlocks = 200;
constexpr size_t kMaxOnsets = 10'000;
/// Following a zone's rules over those years looks at some tens of thousands of days.
constexpr int kMaxDaysLooked = 1'000'000;

/// The yearly rule of a STANDARD or DAYLIGHT block, as zones write it: "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", the older
/// "FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=1,2,3,4,5,6,7;BYDAY=SU", or with the time of the change: ";BYHOUR=2;BYMINUTE=0".
struct YearlyRule
{
    int Interval = 1;
    std::optional<int> Count;
    std::optional<DateTime> Until;
    std::vector<int> Months;
    std::vector<int> MonthDays;
    /// The weekday, and which of them in the month: 2 the second, -1 the last, 0 every one.
    std::vector<std::pair<int, DayOfWeek>> Days;
    /// Hour, minute and second of the change, each where it is given instead of the start's.
    std::optional<int> Time[3];

    /// None for a rule that is not yearly or that counts by weeks or days of the year.
    static std::optional<YearlyRule> Read(QStringView text)
    {
        YearlyRule rule;
        bool isYearly = false;
        for (const QStringView part : text.trimmed().tokenize(u';', Qt::SkipEmptyParts)) {
            const qsizetype equals = part.indexOf(u'=');
            const QStringView key = part.first(std::max<qsizetype>(equals, 0));
            const QStringView value = part.sliced(equals + 1);
            bool isRead = true;
            if (key == u"FREQ")
                isYearly = value == u"YEARLY";
            else if (key == u"INTERVAL")
                isRead = ReadNumber(value, rule.Interval) && rule.Interval > 0;
            else if (key == u"COUNT")
                isRead = (rule.Count = Values::ToInt(value)).has_value();
            else if (key == u"UNTIL")
                isRead = (rule.Until = Values::ToBasicDateTime(value)).has_value();
            else if (key == u"BYMONTH")
                isRead = ReadNumbers(value, rule.Months, 1, 12);
            else if (key == u"BYMONTHDAY")
                isRead = ReadNumbers(value, rule.MonthDays, -31, 31);
            else if (key == u"BYDAY")
                isRead = ReadDays(value, rule.Days);
            else if (const auto part = std::ranges::find(kTimeKeys, key); part != std::end(kTimeKeys))
                isRead = ReadTime(value, rule.Time[part - std::begin(kTimeKeys)], part == kTimeKeys ? 23 : 59);
            else
                isRead = key == u"WKST";
            if (!isRead)
                return std::nullopt;
        }
        // Every day of the years followed is looked at, against each entry: a repeated one would only cost.
        SortUnique(rule.Months);
        SortUnique(rule.MonthDays);
        SortUnique(rule.Days);
        return isYearly ? std::optional(rule) : std::nullopt;
    }

    TimeSpan TimeOfDay(DateTime start) const
    {
        return TimeSpan::FromHours(Time[0].value_or(start.Hour())) +
               TimeSpan::FromMinutes(Time[1].value_or(start.Minute())) +
               TimeSpan::FromSeconds(Time[2].value_or(start.Second()));
    }

    bool Takes(DateTime date) const
    {
        const int day = date.Day();
        const int last = DateTime::DaysInMonth(date.Year(), date.Month());
        if (!MonthDays.empty() &&
            std::ranges::none_of(MonthDays, [&](int d) { return d == day || last + 1 + d == day; }))
            return false;
        return Days.empty() || std::ranges::any_of(Days, [&](const auto& entry) {
                   const auto [which, weekday] = entry;
                   return date.DayOfWeek() == weekday &&
                          (which == 0 || (which > 0 ? (day - 1) / 7 + 1 == which : (last - day) / 7 + 1 == -which));
               });
    }

private:
    template <class T>
    static void SortUnique(std::vector<T>& list)
    {
        std::ranges::sort(list);
        list.erase(std::ranges::unique(list).begin(), list.end());
    }

    static bool ReadNumber(QStringView text, int& number)
    {
        const auto read = Values::ToInt(text);
        number = read.value_or(0);
        return read.has_value();
    }

    static bool ReadTime(QStringView text, std::optional<int>& part, int highest)
    {
        part = Values::ToInt(text);
        return part && *part >= 0 && *part <= highest;
    }

    static bool ReadNumbers(QStringView text, std::vector<int>& numbers, int lowest, int highest)
    {
        for (const QStringView entry : text.tokenize(u',')) {
            const auto number = Values::ToInt(entry);
            if (!number || *number < lowest || *number > highest || *number == 0)
                return false;
            numbers.push_back(*number);
        }
        return true;
    }

    static bool ReadDays(QStringView text, std::vector<std::pair<int, DayOfWeek>>& days)
    {
        for (const QStringView entry : text.tokenize(u',')) {
            const auto name = std::ranges::find(kDayNames, entry.right(2));
            const auto which = entry.size() > 2 ? Values::ToInt(entry.chopped(2)) : std::optional(0);
            if (name == std::end(kDayNames) || !which || std::abs(*which) > 5)
                return false;
            days.emplace_back(*which, DayOfWeek(name - std::begin(kDayNames)));
        }
        return true;
    }
};

/// When a block's offset begins.
struct Onset
{
    DateTime Utc;
    TimeSpan From;
    TimeSpan To;
};

/// None where the block cannot be followed, or where that would look at more than `daysLeft` days.
std::optional<std::vector<Onset>> OnsetsOf(const TimeZoneDetail& detail, int& daysLeft)
{
    if (!detail.Start || !detail.OffsetTo || detail.Recurrences.size() > 1)
        return std::nullopt;
    const TimeSpan from = detail.OffsetFrom.value_or(*detail.OffsetTo);
    // DTSTART is on the clock before the change; some write it in UTC all the same.
    const DateTime start = detail.Start->Kind() == DateTimeKind::Utc
                               ? *detail.Start + from
                               : detail.Start->WithKind(DateTimeKind::Unspecified);
    const auto onset = [&](DateTime wallTime) {
        return Onset{DateTime::FromTicks((wallTime - from).Ticks(), DateTimeKind::Utc), from, *detail.OffsetTo};
    };
    if (detail.Recurrences.isEmpty())
        return std::vector{onset(start)};

    std::optional<YearlyRule> rule = YearlyRule::Read(detail.Recurrences.front());
    if (!rule)
        return std::nullopt;
    if (rule->Months.empty())
        rule->Months = {start.Month()};
    if (rule->Days.empty() && rule->MonthDays.empty())
        rule->MonthDays = {start.Day()};

    std::vector<Onset> onsets;
    const int firstYear = rule->Count ? start.Year() : std::max(start.Year(), kFirstFollowedYear);
    const int skipped = (firstYear - start.Year()) % rule->Interval;
    for (int year = firstYear + (skipped ? rule->Interval - skipped : 0); year <= kLastFollowedYear;
         year += rule->Interval) {
        for (const int month : rule->Months) {
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
                if (--daysLeft < 0)
                    return std::nullopt;
                const DateTime wallTime = DateTime(year, month, day) + rule->TimeOfDay(start);
                if (wallTime < start || !rule->Takes(wallTime))
                    continue;
                const Onset next = onset(wallTime);
                const bool isUtcUntil = rule->Until && rule->Until->Kind() == DateTimeKind::Utc;
                if (rule->Until && (isUtcUntil ? next.Utc : wallTime) > *rule->Until)
                    return onsets;
                onsets.push_back(next);
                if (rule->Count && int(onsets.size()) >= *rule->Count)
                    return onsets;
                if (onsets.size() > kMaxOnsets)
                    return std::nullopt;
            }
        }
    }
    return onsets;
}

std::unique_ptr<const Zone> ZoneFromRules(const TimeZone& definition)
{
    if (definition.Details.size() > kMaxBlocks)
        return nullptr;
    std::vector<Onset> onsets;
    int daysLeft = kMaxDaysLooked;
    for (const TimeZoneDetail& detail : definition.Details) {
        const auto ofDetail = OnsetsOf(detail, daysLeft);
        if (!ofDetail || onsets.size() + ofDetail->size() > kMaxOnsets)
            return nullptr;
        onsets.insert(onsets.end(), ofDetail->begin(), ofDetail->end());
    }
    if (onsets.empty())
        return nullptr;
    std::ranges::stable_sort(onsets, {}, &Onset::Utc);
    std::vector<Zone::Period> periods{{DateTime::MinValue(), onsets.front().From}};
    for (const Onset& onset : onsets)
        periods.push_back({onset.Utc, onset.To});
    return Zone::Defined(definition.TZID.value_or(QString()), std::move(periods));
}

size_t HashOf(const TimeZone& definition)
{
    const auto ticks = [](const auto& value) { return value ? value->Ticks() : 0; };
    size_t seed = qHash(definition.TZID.value_or(QString()));
    for (const TimeZoneDetail& detail : definition.Details) {
        seed = qHashMulti(seed, detail.Type, ticks(detail.Start), ticks(detail.OffsetFrom), ticks(detail.OffsetTo),
                          detail.Recurrences);
    }
    return seed;
}

/// One zone for each distinct definition, made once; null for one that names a zone the system knows.
const Zone* ZoneDefinedBy(const TimeZone& definition)
{
    struct Defined
    {
        TimeZone Definition;
        std::unique_ptr<const Brevant::Zone> Rules;
    };
    static std::mutex mutex;
    // Never destroyed: worker threads may still convert while the process ends.
    static auto* zones = new std::unordered_multimap<size_t, Defined>;
    const size_t hash = HashOf(definition);
    const std::scoped_lock lock(mutex);
    for (auto [entry, end] = zones->equal_range(hash); entry != end; ++entry) {
        if (entry->second.Definition == definition)
            return entry->second.Rules.get();
    }
    if (zones->size() >= kMaxDefinedZones)
        return nullptr;
    const bool isKnown = TimeZoneHelper::FindTimeZone(definition.TZID.value_or(QString()));
    return zones->emplace(hash, Defined{definition, isKnown ? nullptr : ZoneFromRules(definition)})->second.Rules.get();
}

// ---- Writing a definition -------------------------------------------------------------------------------------------

/// A change of a zone's offset as a block describes it.
struct Change
{
    /// On the clock before the change.
    DateTime WallTime;
    TimeSpan From;
    TimeSpan To;
    bool IsDaylight = false;
    QString Name;

    /// The yearly rule that gives this change: in its month, on the `which`-th such weekday, at that time.
    QString Rule(bool countsFromEnd) const
    {
        const int which = countsFromEnd ? -1 : (WallTime.Day() - 1) / 7 + 1;
        return QString("FREQ=YEARLY;BYMONTH=%1;BYDAY=%2%3")
            .arg(WallTime.Month())
            .arg(which)
            .arg(kDayNames[int(WallTime.DayOfWeek())]);
    }
    bool IsInLastWeek() const { return WallTime.Day() + 7 > DateTime::DaysInMonth(WallTime.Year(), WallTime.Month()); }

    TimeZoneDetail Block(const QStringList& rules = {}) const
    {
        return {IsDaylight ? "DAYLIGHT" : "STANDARD",
                Name.isEmpty() ? std::nullopt : std::optional(Name),
                std::nullopt,
                WallTime,
                From,
                To,
                rules};
    }
};

TimeSpan WholeMinutes(int seconds)
{
    return TimeSpan::FromMinutes(seconds / 60);
}

DateTime FromInstant(const QDateTime& instant)
{
    return DateTime::UnixEpoch().AddSeconds(double(instant.toSecsSinceEpoch()));
}

std::vector<Change> ChangesOf(const QTimeZone& zone, const QDateTime& from, const QDateTime& to)
{
    std::vector<Change> changes;
    for (const QTimeZone::OffsetData& transition : zone.transitions(from, to)) {
        const TimeSpan before = WholeMinutes(zone.offsetFromUtc(transition.atUtc.addSecs(-1)));
        const TimeSpan after = WholeMinutes(transition.offsetFromUtc);
        if (before != after) {
            changes.push_back({(FromInstant(transition.atUtc) + before).WithKind(DateTimeKind::Unspecified), before,
                               after, transition.daylightTimeOffset != 0, transition.abbreviation});
        }
    }
    return changes;
}

/// A STANDARD and a DAYLIGHT block with yearly rules, when each year of `changes` has one change of each kind and
/// each kind keeps one rule.
std::optional<std::vector<TimeZoneDetail>> YearlyBlocks(const std::vector<Change>& changes, int years)
{
    if (changes.size() != size_t(2 * years))
        return std::nullopt;
    std::vector<TimeZoneDetail> blocks;
    for (const bool isDaylight : {false, true}) {
        std::vector<const Change*> ofKind;
        for (const Change& change : changes) {
            if (change.IsDaylight == isDaylight)
                ofKind.push_back(&change);
        }
        if (ofKind.size() != size_t(years))
            return std::nullopt;
        const auto keepsRule = [&](bool countsFromEnd) {
            return std::ranges::all_of(ofKind, [&](const Change* change) {
                return change->Rule(countsFromEnd) == ofKind.front()->Rule(countsFromEnd) &&
                       change->WallTime.TimeOfDay() == ofKind.front()->WallTime.TimeOfDay() &&
                       change->From == ofKind.front()->From && change->To == ofKind.front()->To &&
                       (!countsFromEnd || change->IsInLastWeek());
            });
        };
        // Zones change on the last of a weekday far more often than on its fourth, and the years seen may not tell.
        const Change& first = *ofKind.front();
        if (keepsRule(true))
            blocks.push_back(first.Block({first.Rule(true)}));
        else if (keepsRule(false))
            blocks.push_back(first.Block({first.Rule(false)}));
        else
            return std::nullopt;
    }
    return blocks;
}

} // namespace

const Zone* FindZone(const QString& tzid, const std::vector<TimeZone>& definitions)
{
    const Zone* known = TimeZoneHelper::FindTimeZone(tzid);
    return known ? known : DefinedZone(tzid, definitions);
}

const Zone* DefinedZone(const QString& tzid, const std::vector<TimeZone>& definitions)
{
    const auto definition = std::ranges::find(definitions, std::optional(tzid), &TimeZone::TZID);
    return definition == definitions.end() ? nullptr : ZoneDefinedBy(*definition);
}

QHash<QString, TimeZone> UnknownZones(const std::vector<TimeZone>& definitions)
{
    QHash<QString, TimeZone> unknown;
    for (const TimeZone& definition : definitions) {
        if (definition.TZID && !unknown.contains(*definition.TZID) && !TimeZoneHelper::FindTimeZone(*definition.TZID))
            unknown.insert(*definition.TZID, definition);
    }
    return unknown;
}

QHash<QString, TimeZone> FirstOfEachZone(const std::vector<TimeZone>& definitions)
{
    QHash<QString, TimeZone> first;
    for (const TimeZone& definition : definitions) {
        if (definition.TZID && !first.contains(*definition.TZID))
            first.insert(*definition.TZID, definition);
    }
    return first;
}

std::vector<TimeZone> NamedIn(const QStringList& tzids, const QHash<QString, TimeZone>& definitions)
{
    std::vector<TimeZone> named;
    for (const QString& tzid : tzids) {
        if (const auto definition = definitions.constFind(tzid); definition != definitions.cend())
            named.push_back(*definition);
    }
    return named;
}

std::optional<TimeZone> DescribeZone(const QString& tzid, int firstYear, int lastYear)
{
    const Zone* known = TimeZoneHelper::FindTimeZone(tzid);
    if (!known)
        return std::nullopt;
    const QTimeZone zone(known->Id().toUtf8());
    // Times beyond these are placeholders or damage; the first block's offset covers those before them.
    firstYear = std::clamp(firstYear, kFirstFollowedYear + 1, kLastFollowedYear - 1);
    lastYear = std::clamp(lastYear, firstYear, std::min(firstYear + 50, kLastFollowedYear - 1));
    // A year on each side, so that every time of the years asked for follows a change that the blocks name.
    const int years = lastYear - firstYear + 3;
    const QDateTime from(QDate(firstYear - 1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to = from.addYears(years);

    TimeZone definition{tzid, {}};
    const std::vector<Change> changes = ChangesOf(zone, from, to);
    if (changes.empty()) {
        const TimeSpan offset = WholeMinutes(zone.offsetFromUtc(from));
        definition.Details.push_back(
            Change{DateTime(1970, 1, 1), offset, offset, false, zone.abbreviation(from)}.Block());
    } else if (auto blocks = YearlyBlocks(changes, years)) {
        definition.Details = std::move(*blocks);
    } else {
        for (const Change& change : changes)
            definition.Details.push_back(change.Block());
    }
    return definition;
}

} // namespace Brevant::ICal

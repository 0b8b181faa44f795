/*
 * Finds the offset from UTC of a zone at a given moment and converts with it in both directions.
 * Zones from the system database are created once, shared and kept for the life of the process;
 * each holds a table of offset periods, and QTimeZone is asked only outside the table's years.
 * Zones made by Defined have nothing but their periods. Wall times can be missing or occur twice,
 * which OffsetOfWallTime settles with the help of the value's repeatedHour_ flag.
 */
#include "common/time/Zone.h"

#include "common/errors/Exception.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <mutex>

namespace Brevant {
namespace {

// A synchronisation converts hundreds of thousands of times, nearly all in these years: they get a table of their own.
constexpr DateTime kTableStart = DateTime::UnixEpoch();
// Leap days are not counted, so the table ends in mid-December 2036.
constexpr DateTime kTableEnd = kTableStart.AddDays(67 * 365);

QDateTime ToInstant(DateTime utc)
{
    return utc.WithKind(DateTimeKind::Utc).ToQDateTime();
}

/// Text forms carry no seconds in an offset, so the local mean times of old are cut to match.
TimeSpan WholeMinutes(int seconds)
{
    // Integer division drops the seconds: 1172 s become 19 minutes.
    return TimeSpan::FromMinutes(seconds / 60);
}

bool IsEndOfCalendar(DateTime value)
{
    return value == DateTime::MinValue() || value == DateTime::MaxValue();
}

struct LoadedZones
{
    // Recursive because Find calls Of while it holds the lock.
    std::recursive_mutex Mutex;
    QHash<QString, const Zone*> ById;
};

LoadedZones& Loaded()
{
    // Never destroyed: worker threads may still convert while the process ends.
    static auto* zones = new LoadedZones;
    return *zones;
}

} // namespace

const Zone* Zone::Find(const QString& ianaId)
{
    const std::scoped_lock lock(Loaded().Mutex);
    if (const Zone* known = Loaded().ById.value(ianaId))
        return known;
    // QTimeZone itself would also take a path or a POSIX rule, and ids come from outside.
    static const QRegularExpression plainId("^[A-Za-z][\\w+-]*(/[\\w+-]+)*$");
    // The pattern is tested first, so the file system is not asked about an id that fails it.
    const bool exists = plainId.match(ianaId).hasMatch() && QFileInfo("/usr/share/zoneinfo/" + ianaId).isFile();
    const QTimeZone zone = exists ? QTimeZone(ianaId.toUtf8()) : QTimeZone();
    return zone.isValid() ? &Of(zone) : nullptr;
}

const Zone& Zone::Of(const QTimeZone& zone)
{
    const std::scoped_lock lock(Loaded().Mutex);
    // This reference points into the hash, so the constructor below must not add zones: a rehash
    // would leave it dangling.
    const Zone*& known = Loaded().ById[zone.id()];
    if (!known)
        known = new Zone(zone);
    return *known;
}

Zone::Zone(const QTimeZone& zone) : zone_(zone), id_(zone.id())
{
    // Gives the table an entry at its very start, so each moment within it has a period.
    periods_.push_back({kTableStart, AskDatabase(kTableStart)});
    for (const auto& change : zone.transitions(ToInstant(kTableStart), ToInstant(kTableEnd))) {
        periods_.push_back(
            {kTableStart.AddSeconds(double(change.atUtc.toSecsSinceEpoch())), WholeMinutes(change.offsetFromUtc)});
    }
}

std::unique_ptr<const Zone> Zone::Defined(QString id, std::vector<Period> periods)
{
    // OffsetAt reads the first period without a check. The periods must also be in ascending order
    // of StartUtc for its binary search.
    if (periods.empty())
        throw ArgumentException("A zone needs an offset");
    return std::unique_ptr<const Zone>(new Zone(std::move(id), std::move(periods)));
}

Zone::Zone(QString id, std::vector<Period> periods) : id_(std::move(id)), periods_(std::move(periods)) {}

TimeSpan Zone::AskDatabase(DateTime utc) const
{
    return WholeMinutes(zone_.offsetFromUtc(ToInstant(utc)));
}

TimeSpan Zone::OffsetAt(DateTime utc) const
{
    // Defined leaves zone_ invalid, and that is how such a zone is recognised.
    const bool isDefined = !zone_.isValid();
    if (!isDefined && (utc < kTableStart || utc >= kTableEnd))
        return AskDatabase(utc);
    // Finds the first period that starts after the moment; the one before it applies. A moment
    // before all periods takes the first offset.
    const auto next = std::ranges::upper_bound(periods_, utc, {}, &Period::StartUtc);
    return next == periods_.begin() ? next->Offset : std::prev(next)->Offset;
}

TimeSpan Zone::OffsetOfWallTime(DateTime wallTime) const
{
    const TimeSpan before = OffsetAt(wallTime.AddDays(-1));
    const TimeSpan after = OffsetAt(wallTime.AddDays(1));
    if (before == after)
        return before;
    // Take a change between +1 and +2 at 01:00 UTC. In spring 02:30 is skipped and fits neither
    // offset, so the earlier one is used and gives 01:30 UTC. In autumn 02:30 fits both, and
    // repeatedHour_ picks the second pass.
    const bool fitsBefore = OffsetAt(wallTime - before) == before;
    const bool fitsAfter = OffsetAt(wallTime - after) == after;
    return fitsAfter && (!fitsBefore || wallTime.repeatedHour_) ? after : before;
}

DateTime Zone::ToUtc(DateTime wallTime) const
{
    // The calendar's ends are not shifted, or they would no longer be recognised as such.
    const DateTime utc = IsEndOfCalendar(wallTime) ? wallTime : wallTime - OffsetOfWallTime(wallTime);
    return DateTime::FromTicks(utc.Ticks(), DateTimeKind::Utc);
}

DateTime Zone::FromUtc(DateTime utc, DateTimeKind kind) const
{
    if (IsEndOfCalendar(utc))
        return utc.WithKind(kind);
    const TimeSpan offset = OffsetAt(utc);
    DateTime wallTime = DateTime::FromTicks((utc + offset).Ticks(), kind);
    // Reading the wall time back yields its first pass; if that offset differs from the true one,
    // this is the second. In the autumn case 01:30 UTC becomes 02:30, which reads as +2 instead of
    // +1, so the flag is set and ToUtc can return to 01:30.
    wallTime.repeatedHour_ = OffsetOfWallTime(wallTime) != offset;
    return wallTime;
}

} // namespace Brevant

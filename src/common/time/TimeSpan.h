/*
 * Holds a signed duration as a 64-bit count of ticks and converts it to and from larger units. The
 * public factories and the sums keep the count within plus or minus kMaxTicks, so too large a
 * value ends at the limit instead of overflowing. The private constructor does not check, which
 * makes its callers responsible for that range.
 */
#pragma once

#include <QtGlobal>
#include <compare>

namespace Brevant {

/// A length of time in ticks of 100 ns.
class TimeSpan
{
public:
    static constexpr qint64 kTicksPerMillisecond = 10'000;
    static constexpr qint64 kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr qint64 kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr qint64 kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr qint64 kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(qint64 ticks) { return TimeSpan(qBound(-kMaxTicks, ticks, kMaxTicks)); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    constexpr qint64 Ticks() const { return ticks_; }

    /// The components, each cut toward zero: 26 hours are 1 day and 2 hours.
    constexpr int Days() const { return int(ticks_ / kTicksPerDay); }
    // The remainder takes the sign of the duration: -26 hours give -1 day and -2 hours.
    constexpr int Hours() const { return int(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return int(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return int(ticks_ / kTicksPerSecond % 60); }

    constexpr double TotalDays() const { return double(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return double(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return double(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return double(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return double(ticks_) / kTicksPerMillisecond; }

    // Needs no bound, since the permitted range is symmetric around zero.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Two values at the limit add up to about 6.9e18 ticks, still below the 9.2e18 that qint64
    // holds, so the sum can be formed first and bounded afterwards.
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Longer than the calendar, yet short enough that no sum of two overflows.
    static constexpr qint64 kMaxTicks = 4'000'000 * kTicksPerDay;

    constexpr explicit TimeSpan(qint64 ticks) : ticks_(ticks) {}

    static constexpr TimeSpan Of(double count, qint64 unit)
    {
        // Bounding happens in units, before the conversion to qint64, which would be undefined for
        // a double out of range.
        const double limit = double(kMaxTicks / unit);
        const double bounded = qBound(-limit, count, limit);
        const auto whole = qint64(bounded);
        // Whole units are multiplied as integers, because a double is exact only up to 2^53 and
        // would lose ticks in long spans. Just the remainder is rounded: 1.5 ms gives 1 * 10,000 +
        // 5,000 ticks.
        return TimeSpan(whole * unit + qRound64((bounded - double(whole)) * double(unit)));
    }

    qint64 ticks_ = 0;
};

} // namespace Brevant

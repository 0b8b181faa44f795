#pragma once

#include "common/serialization/EnumNames.h"
#include "common/time/TimeSpan.h"

#include <QString>
#include <compare>
#include <functional>
#include <optional>

QT_FORWARD_DECLARE_CLASS(QDate)
QT_FORWARD_DECLARE_CLASS(QDateTime)
QT_FORWARD_DECLARE_CLASS(QLocale)

namespace Brevant {

enum class DateTimeKind : quint8 { Unspecified, Utc, Local };

QUILLON_NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A reading of a clock in the years 1 to 9999: ticks of 100 ns, and the kind of clock that showed them.
///
/// Values compare by ticks alone, whatever their kinds. Arithmetic is that of the wall clock, keeps the kind, and stops
/// at `MinValue` and `MaxValue` instead of overflowing.
class DateTime
{
public:
    constexpr DateTime() = default;
    /// Throws `ArgumentException` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime FromTicks(qint64 ticks, DateTimeKind kind = DateTimeKind::Unspecified)
    {
        DateTime value;
        value.ticks_ = qBound<qint64>(0, ticks, kMaxTicks);
        value.kind_ = kind;
        return value;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay, DateTimeKind::Utc); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr qint64 Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr Brevant::DayOfWeek DayOfWeek() const
    {
        return Brevant::DayOfWeek((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
    }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return int(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    /// Midnight at the start of the day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddTicks(qint64 count) const { return *this + TimeSpan::FromTicks(count); }
    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the target month lacks becomes its last day.
    DateTime AddMonths(qint64 count) const;
    DateTime AddYears(int count) const { return AddMonths(qint64(count) * 12); }

    /// The same ticks under another kind; nothing is converted.
    constexpr DateTime WithKind(DateTimeKind kind) const { return kind == kind_ ? *this : FromTicks(ticks_, kind); }
    /// An unspecified value counts as local.
    DateTime ToUniversalTime() const;
    /// An unspecified value counts as UTC.
    DateTime ToLocalTime() const;

    /// "yyyy-MM-ddTHH:mm:ss", a fraction if there is one, then "Z" for UTC, the offset for local, or nothing.
    QString ToIso() const;
    /// Reads a date, or a date and time (after "T" or a blank). "Z" gives UTC, an offset the same instant in local
    /// time, and neither an unspecified value.
    static std::optional<DateTime> TryParseIso(QStringView text);

    /// The pattern's letters are y, M, d (three or four for names), H, h, m, s, f (fraction) and t (AM or PM). Other
    /// characters, and any in single quotes, stand for themselves. Names are English unless a locale is given.
    QString ToString(QStringView pattern) const;
    QString ToString(QStringView pattern, const QLocale& locale) const;
    QString ToString(const char* pattern) const { return ToString(QString(pattern)); }
    /// Reads text that matches a pattern of y, M, d, H, m, s and f exactly. The result is unspecified.
    static std::optional<DateTime> TryParseExact(QStringView text, QStringView pattern);

    /// The instant, in UTC; an unspecified value counts as local.
    QDateTime ToQDateTime() const;
    QDate ToQDate() const;
    static DateTime FromQDate(QDate date, DateTimeKind kind = DateTimeKind::Local);

    constexpr DateTime operator+(TimeSpan span) const
    {
        DateTime sum = *this;
        sum.ticks_ = qBound<qint64>(0, ticks_ + span.Ticks(), kMaxTicks);
        return sum;
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    friend class Zone;

    static constexpr qint64 kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    qint64 ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    /// In the hour that a clock shows twice when summer time ends: this is the second time.
    bool repeatedHour_ = false;
};

inline size_t qHash(DateTime value, size_t seed = 0)
{
    return size_t(value.Ticks()) * 0x9E3779B97F4A7C15u >> 7 ^ seed;
}

} // namespace Brevant

template <>
struct std::hash<Brevant::DateTime>
{
    size_t operator()(Brevant::DateTime value) const { return qHash(value); }
};

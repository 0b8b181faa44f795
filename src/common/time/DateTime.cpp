#include "common/time/DateTime.h"

#include "common/errors/Exception.h"
#include "common/time/Clock.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>

namespace Brevant {
namespace {

namespace chrono = std::chrono;

constexpr qint64 kEpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::kTicksPerDay;

chrono::year_month_day CivilDate(DateTime value)
{
    return chrono::sys_days(chrono::days(value.Ticks() / TimeSpan::kTicksPerDay - kEpochDay));
}

constexpr bool Within(qint64 value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
{
    const auto value = TryCreate(year, month, day, hour, minute, second, kind);
    if (!value) {
        throw ArgumentException(QString::asprintf("No such date and time: %d-%02d-%02d %d:%02d:%02d", year, month, day,
                                                  hour, minute, second));
    }
    *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind)
{
    const bool exists = Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, DaysInMonth(year, month)) &&
                        Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
    if (!exists)
        return std::nullopt;
    const qint64 days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + kEpochDay;
    return FromTicks((days * 86'400 + hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond, kind);
}

bool DateTime::IsLeapYear(int year)
{
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month)
{
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const
{
    return int(CivilDate(*this).year());
}

int DateTime::Month() const
{
    return int(unsigned(CivilDate(*this).month()));
}

int DateTime::Day() const
{
    return int(unsigned(CivilDate(*this).day()));
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(qint64 count) const
{
    const qint64 months = qint64(Year()) * 12 + Month() - 1 + count;
    if (!Within(months / 12, 1, 9999))
        return (count < 0 ? MinValue() : MaxValue()).WithKind(kind_);
    const int year = int(months / 12);
    const int month = int(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const
{
    return kind_ == DateTimeKind::Utc ? *this : Clock::DeviceZone().ToUtc(*this);
}

DateTime DateTime::ToLocalTime() const
{
    return kind_ == DateTimeKind::Local ? *this : Clock::DeviceZone().FromUtc(*this, DateTimeKind::Local);
}

QDateTime DateTime::ToQDateTime() const
{
    const qint64 ticks = (ToUniversalTime() - UnixEpoch()).Ticks();
    return QDateTime::fromMSecsSinceEpoch(ticks / TimeSpan::kTicksPerMillisecond, Qt::UTC);
}

QDate DateTime::ToQDate() const
{
    return {Year(), Month(), Day()};
}

DateTime DateTime::FromQDate(QDate date, DateTimeKind kind)
{
    return {date.year(), date.month(), date.day(), 0, 0, 0, kind};
}

} // namespace Brevant

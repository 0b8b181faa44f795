#include "common/time/DateTime.h"

#include "common/errors/Exception.h"
#include "common/time/Clock.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne)
{
    const DateTime value(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(value.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value, value.WithKind(DateTimeKind::Utc));
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentException);
}

TEST(DateTime, ArithmeticClampsShortMonthsAndSaturates)
{
    EXPECT_EQ(At("2024-01-31 09:00").AddMonths(1), At("2024-02-29 09:00"));
    EXPECT_EQ(At("2024-02-29").AddYears(-1), At("2023-02-28"));
    EXPECT_EQ(At("2024-01-01").AddDays(1e18), DateTime::MaxValue());
    EXPECT_EQ(At("2024-01-01").AddYears(-3000), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddMinutes(-1), DateTime::MinValue());
}

TEST(DateTime, IsoTextKeepsTheKind)
{
    const ScopedClock clock("Europe/Berlin");
    const std::pair<QString, QString> cases[] = {
        {"2024-03-05T09:30:00", "2024-03-05T09:30:00"},
        {"2024-03-05", "2024-03-05T00:00:00"},
        {"2024-03-05T09:30:00.2500000000Z", "2024-03-05T09:30:00.25Z"},
        {"2024-03-05T09:30:00+02:00", "2024-03-05T08:30:00+01:00"},
        {"2024-07-05T09:30:00-0430", "2024-07-05T16:00:00+02:00"},
        {"2050-07-05T09:30:00+00:00", "2050-07-05T11:30:00+02:00"},
        {"2024-10-27T02:30:00+02:00", "2024-10-27T02:30:00+02:00"},
        {"2024-10-27T02:30:00+01:00", "2024-10-27T02:30:00+01:00"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTime::TryParseIso(text).value().ToIso(), written);
    for (const QString bad : {"", "2024-3-5", "2024-02-30", "2024-03-05T25:00", "2024-03-05T09:30:00Zx"})
        EXPECT_FALSE(DateTime::TryParseIso(bad)) << bad.toStdString();
}

TEST(DateTime, FollowsPatterns)
{
    const DateTime value = At("2024-03-05 21:07:09.120");
    EXPECT_EQ(value.ToString("dddd d MMM yy 'at' h:mmt"), "Tuesday 5 Mar 24 at 9:07P");
    EXPECT_EQ(value.ToString("yyyyMMddTHHmmss.fffZ"), "20240305T210709.120Z");
    EXPECT_EQ(DateTime::TryParseExact(u"20240305T210709.120Z", u"yyyyMMddTHHmmss.fffZ"), value);
    EXPECT_FALSE(DateTime::TryParseExact(u"2024-3-5", u"yyyy-MM-dd"));
}

TEST(Zone, ReadsSkippedAndRepeatedTimesAsCalendarsDo)
{
    const Zone& newYork = *Zone::Find("America/New_York");
    EXPECT_EQ(newYork.ToUtc(At("2007-03-11 02:30")), At("2007-03-11 07:30Z"));
    EXPECT_EQ(newYork.ToUtc(At("2007-11-04 01:30")), At("2007-11-04 05:30Z"));
    EXPECT_EQ(newYork.ToUtc(At("2007-11-04 02:00")), At("2007-11-04 07:00Z"));
    EXPECT_EQ(newYork.FromUtc(DateTime::MaxValue()), DateTime::MaxValue());
}

TEST(Zone, FindsOnlyIdsOfTheDatabase)
{
    for (const char* id : {"Europe/Kyiv", "Asia/Calcutta", "Etc/GMT+12", "UTC"})
        EXPECT_TRUE(Zone::Find(id)) << id;
    for (const char* id : {"", "Europe", "europe/berlin", "../../../etc/localtime", "Custom3"})
        EXPECT_FALSE(Zone::Find(id)) << id;
}

} // namespace
} // namespace Brevant

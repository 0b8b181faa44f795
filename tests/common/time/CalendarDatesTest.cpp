#include "common/time/ApplicationDates.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Culture.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/DateTimeParser.h"
#include "common/time/Days.h"
#include "common/time/TimeConfiguration.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using enum DayOfWeek;
using testing::StrEq;
using testing::ThrowsMessage;

struct CalendarDatesTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin", "2024-03-13 12:00"};
};

TEST_F(CalendarDatesTest, WeekNumbersFollowTheFirstDay)
{
    for (DateTime day(2014, 12, 20); day.Year() < 2030; day = day.AddDays(1))
        ASSERT_EQ(GetWeekNumber(day), day.ToQDate().weekNumber()) << day.ToIso().toStdString();
    EXPECT_EQ(GetWeekNumber(At("2021-01-02"), Sunday), 53);
    EXPECT_EQ(GetWeekNumber(At("2021-01-03"), Sunday), 1);
    EXPECT_EQ(GetWeekNumber(At("2021-01-02"), Saturday), 1);

    CalendarConfiguration::SetFirstDayOfWeek(Saturday);
    EXPECT_EQ(GetFirstDayOfWeek(At("2024-03-15 09:30")), At("2024-03-09 09:30"));
    EXPECT_EQ(GetLastDayOfWeek(At("2024-03-15 09:30")), At("2024-03-15 09:30"));
    EXPECT_THROW(CalendarConfiguration::SetFirstDayOfWeek(Tuesday), ArgumentException);
}

TEST_F(CalendarDatesTest, TheWindowSpansTenYearsOfWholeWeeks)
{
    const auto dates = ApplicationDates::Current();
    EXPECT_EQ(dates.FirstMonthOfApplication, At("2019-03-01"));
    EXPECT_EQ(dates.FirstDayOfApplication, At("2019-02-25"));
    EXPECT_EQ(dates.LastMonthOfApplication, At("2029-02-01"));
    EXPECT_EQ(dates.LastDayOfApplication, At("2029-03-25"));
    EXPECT_EQ(std::tuple(dates.TotalDayCount, dates.TotalWeekCount, dates.TotalMonthCount, dates.TotalYearCount),
              std::tuple(3681, 526, 119, 11));
}

TEST_F(CalendarDatesTest, Rfc3339KeepsTheInstant)
{
    EXPECT_EQ(ToRfc3339String(DateTime(2024, 7, 1, 9, 30)), "2024-07-01T09:30:00+02:00");
    EXPECT_EQ(ToUtcString(At("2024-01-01 00:30:00.25")), "2023-12-31T23:30:00.25Z");
    EXPECT_EQ(FromRfc3339String("2024-01-05T10:00:00+02:00"), At("2024-01-05 09:00"));
    EXPECT_EQ(FromRfc3339String("2024-01-05T10:00:00"), At("2024-01-05 10:00"));
    EXPECT_EQ(ToUtcString(FromRfc3339String("2024-10-27T01:30:00Z")), "2024-10-27T01:30:00Z") << "the repeated hour";
    EXPECT_EQ(FromRfc3339StringAsUtc("2024-01-05T10:00:00"), At("2024-01-05 09:00Z"));
    EXPECT_THROW(FromRfc3339String("5 January"), FormatException);
    EXPECT_EQ(ToUnixTimestamp(At("1970-01-01 00:00:01.9Z")), 1);
    EXPECT_EQ(AsUnspecifiedTime(At("2024-01-05 10:15:30.750Z")).ToIso(), "2024-01-05T10:15:30");
}

TEST_F(CalendarDatesTest, RangesExcludeTheirEndsButHoldAMomentAtTheirStart)
{
    const DateTime start = At("2024-03-13");
    const DateTime end = At("2024-03-14");
    EXPECT_TRUE(DateTimeRange::IsInRange(start, start, start, end));
    EXPECT_FALSE(DateTimeRange::IsInRange(start.AddHours(-1), start, start, end));
    EXPECT_FALSE(DateTimeRange::IsInRange(end, end, start, end));
}

TEST_F(CalendarDatesTest, DaysNearTodayHaveNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-06", "March 6"},  {"2024-03-07", "Last Thursday"}, {"2024-03-12 23:59", "Yesterday"},
        {"2024-03-13", "Today"},    {"2024-03-14", "Tomorrow"},      {"2024-03-19", "Tuesday"},
        {"2024-03-20", "March 20"}, {"2025-03-20", "3/20/2025"}};
    for (const auto& [date, text] : cases)
        EXPECT_EQ(ToHumanReadableDate(At(date)), text);
}

TEST_F(CalendarDatesTest, DatesAreWrittenAsTheCultureDoes)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US", "f", "Tuesday, March 14, 2023 9:05 PM"},
        {"en_US", "y", "March 2023"},
        {"en_US", "%d", "14"},
        {"en_GB", "d", "14/03/2023"},
        {"de_DE", "g", "14.03.2023 21:05"},
        {"de_DE", "m", "14. März"},
        {"de_DE", "d/M 'a/t'", "14.3 a/t"},
        {"es_ES", "D", "martes, 14 de marzo de 2023"},
        {"fi_FI", "H:mm", "21.05"},
        {"pl_PL", "m", "14 marca"},
        {"pl_PL", "Y", "marzec 2023"},
        {"ja_JP", "m", "3月14日"},
    };
    const DateTime value = At("2023-03-14 21:05");
    for (const auto& [locale, format, text] : cases) {
        Culture::Override(QLocale(locale));
        EXPECT_EQ(Culture::Format(value, format), text) << locale;
    }
    Culture::Override(QLocale("nl_NL"));
    EXPECT_EQ(ToApplicationDayAndMonth(value), "14-3");
    EXPECT_EQ(ToApplicationLongDateWithDay(value), "Dinsdag 14 maart 2023");
    EXPECT_EQ(RegionHelper::GetHomeRegionAbbreviation(), "NL");
}

TEST_F(CalendarDatesTest, TimesHaveTwelveOrTwentyFourHours)
{
    using namespace TimeConfiguration;
    EXPECT_EQ(ToTimeFormatHH(At("2023-03-14 09:30")), "09:30");
    EXPECT_EQ(Hours().at(13) + Minutes().at(13), "1300");

    SetTimeDisplayFormat(TimeDisplayFormat::Hours12AmPm);
    EXPECT_EQ(ToTimeFormatHH(At("2023-03-14 09:30")), " 9:30a");
    EXPECT_EQ(ToTimeFormatHH(At("2023-03-14 23:30")), "11:30p");
    EXPECT_EQ(ToTimeFormatHwithDayName(At("2023-03-14 00:05")), "tuesday 12:05a");
    EXPECT_EQ(Hours().at(12) + Minutes().at(12), "12PM");
}

TEST_F(CalendarDatesTest, ParsingNamesWhatItRefuses)
{
    EXPECT_THAT(Days::ParseDayString(QString("monday FRIDAY")), testing::ElementsAre(Monday, Friday));
    EXPECT_THAT([] { Days::ParseDayString(QString("Mon")); }, ThrowsMessage<Exception>(StrEq("Unknown day: Mon")));
    EXPECT_THAT([] { DateTimeParser::Create(2023, 2, 29); },
                ThrowsMessage<Exception>(StrEq("Failed to create DateTime from year 2023, month 2, day 29")));
    EXPECT_EQ(DateTimeParser::ParseExact("20230314", {"yyyy-MM-dd", "yyyyMMdd"}), At("2023-03-14"));
    EXPECT_THROW(DateTimeParser::ParseExact("2023", {"yyyyMMdd"}), DateTimeParser::ParseDateTimeException);
}

} // namespace
} // namespace Brevant

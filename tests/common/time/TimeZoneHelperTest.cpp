#include "common/time/TimeZoneHelper.h"

#include "common/time/Zone.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using namespace TimeZoneHelper;

struct TimeZoneHelperTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin"};
};

TEST_F(TimeZoneHelperTest, KnowsTheWindowsIdOfEveryKindOfName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Europe/Berlin", "W. Europe Standard Time"},
        {"Asia/Kolkata", "India Standard Time"},
        {"us/eastern", "Eastern Standard Time"},
        {"etc/utc", "UTC"},
        {"GMT", "GMT Standard Time"},
        {"Europe/Kyiv", "FLE Standard Time"},
        {"Asia/Ho_Chi_Minh", "SE Asia Standard Time"},
        {"Pacific Standard Time", "Pacific Standard Time"},
    };
    for (const auto& [id, windowsId] : cases)
        EXPECT_EQ(GetWindowsTimezoneIdByOlsonId(id), windowsId);
    EXPECT_EQ(GetCurrenWindowsTimezoneId(), "W. Europe Standard Time");
    EXPECT_EQ(GetCurrentOlsonId(), "Europe/Berlin");
}

TEST_F(TimeZoneHelperTest, AZoneNewerThanTheTableGetsAWindowsIdThatKeepsItsTime)
{
    const Zone* juarez = Zone::Find("America/Ciudad_Juarez");
    const Zone* standIn = FindTimeZone(GetWindowsTimezoneIdByOlsonId(juarez->Id()));
    for (const char* moment : {"2025-01-15 12:00Z", "2025-07-15 12:00Z"})
        EXPECT_EQ(standIn->OffsetAt(At(moment)), juarez->OffsetAt(At(moment)));
}

TEST_F(TimeZoneHelperTest, ConvertsBothWaysByTheZonesOwnRules)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"America/New_York", "2024-03-20 09:00", "2024-03-20 14:00"},
        {"Pacific Standard Time", "2024-07-01 09:00", "2024-07-01 18:00"},
        {"Europe/Kyiv", "2024-07-01 09:00", "2024-07-01 08:00"},
        {"UTC", "2024-07-01 09:00", "2024-07-01 11:00"},
        {"UTC", "1990-01-01 09:00", "1990-01-01 10:00"},
        {"Europe/Berlin", "2024-03-31 02:30", "2024-03-31 02:30"},
    };
    for (const auto& [id, there, here] : cases) {
        EXPECT_EQ(ConvertTZDateTimeToLocal(id, At(there).WithKind(DateTimeKind::Unspecified)), At(here)) << id;
        EXPECT_EQ(ConvertDateTimeToTZ(id, At(here)), At(there)) << id;
    }
    EXPECT_EQ(ConvertDateTimeToLocal("UTC", "20241027T013000", {"yyyyMMddTHHmmss"}).ToIso(),
              "2024-10-27T02:30:00+01:00");
    EXPECT_THAT(home.ErrorReports(), testing::IsEmpty());
}

TEST_F(TimeZoneHelperTest, AnUnknownZoneIsReportedAndTakenAsLocal)
{
    EXPECT_EQ(ConvertDateTimeToTZ("Mars/Olympus", At("2024-07-01 09:00:00.5")).ToIso(), "2024-07-01T09:00:00");
    EXPECT_EQ(home.ErrorReports().at(0).Name, "Unknown timezone: Mars/Olympus");
    for (const char* id : {"", "europe/berlin", "../../etc/passwd", "Europe", "leapseconds"})
        EXPECT_THROW(GetWindowsTimezoneIdByOlsonId(id), UnknownTimeZoneException) << id;
    EXPECT_THROW(ConvertDateTimeToLocal("Mars/Olympus", "2024", {"yyyy"}), UnknownTimeZoneException);
    EXPECT_THROW(ConvertDateTimeToLocal("UTC", "soon", {"yyyy"}), FormatException);
}

} // namespace
} // namespace Brevant

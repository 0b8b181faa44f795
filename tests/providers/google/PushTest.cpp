#include "GoogleFixture.h"
#include "common/settings/ApplicationSettings.h"

namespace Brevant {
namespace {

class PushTest : public GoogleFixture
{
protected:
    PushTest()
    {
        ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes.Set(0);
        ApplicationSettings::Instance().ApplicationID.Set(QUuid::createUuid().toString(QUuid::WithoutBraces));
        Home.SetDeploymentSetting("Relay/HostUrl", Service.Url());
    }

    /// What the relay answers for a calendar.
    static QString RelayID(const QString& calendarID)
    {
        return QUuid::createUuidV5(QUuid(), calendarID).toString(QUuid::WithoutBraces);
    }

    static QJsonObject WatchOf(const QString& channel, const QString& ttl, const QString& address)
    {
        return {{"id", channel}, {"type", "web_hook"}, {"address", address}, {"params", QJsonObject{{"ttl", ttl}}}};
    }

    /// The bodies of the watch requests, with the calendar of each.
    std::vector<std::pair<QString, QJsonObject>> Watches()
    {
        std::vector<std::pair<QString, QJsonObject>> watches;
        for (const HttpRequest& request : Service.TakeRequests("/watch"))
            watches.emplace_back(request.Path().section('/', 4, 4), Service.BodyOf(request));
        return watches;
    }
};

TEST_F(PushTest, NearTheEndOfAMonthTheNextMonthsChannelOpensToo)
{
    Time.Set(At("2023-03-27 14:00"));
    Connect();
    Sync();
    const QString relay = RelayID(GoogleService::kCalendarID);
    const QString notify = Service.Url("/GoogleNotifications/Notify/") + relay;
    const std::vector<std::pair<QString, QJsonObject>> expected{
        {GoogleService::kCalendarID, WatchOf(relay + "/202303", "388800", notify + "/202303")},
        {GoogleService::kCalendarID, WatchOf(relay + "/202304", "2980800", notify + "/202304")}};
    EXPECT_EQ(Watches(), expected);

    // Both exist by then, which counts as open.
    Time.Advance(TimeSpan::FromDays(3) + TimeSpan::FromMinutes(1));
    Restart();
    Sync();
    EXPECT_EQ(Watches().size(), 2);
}

TEST_F(PushTest, EarlierInTheMonthOnlyItsOwnChannelOpensForEachCalendar)
{
    Service.Calendars += Json("{'id':'work', 'summary':'Work', 'accessRole':'owner'}");
    Time.Set(At("2023-03-27 01:00"));
    Connect();
    Sync();

    const auto watches = Watches();
    ASSERT_EQ(watches.size(), 2);
    for (const auto& [calendar, watch] : watches) {
        EXPECT_EQ(watch["id"], RelayID(calendar) + "/202303");
        EXPECT_EQ(watch["params"]["ttl"], "435600");
    }
    EXPECT_NE(watches[0].second["id"], watches[1].second["id"]);
}

TEST_F(PushTest, ACalendarWithoutPushIsNoError)
{
    Service.Answer("/watch", HttpResponse::Json(R"({"error":{"code":400,"message":"No push",)"
                                                R"("errors":[{"reason":"pushNotSupportedForRequestedResource"}]}})",
                                                400));
    Time.Set(At("2023-03-28 14:00"));
    Connect();
    Sync();
    EXPECT_EQ(Watches().size(), 1);
}

TEST_F(PushTest, NeedsARelay)
{
    Home.SetDeploymentSetting("Relay/HostUrl", "");
    Connect();
    Sync();
    EXPECT_THAT(Watches(), IsEmpty());
}

} // namespace
} // namespace Brevant

#include "common/settings/ApplicationSettings.h"
#include "common/web/BingMapsClient.h"
#include "common/web/NotificationServerClient.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/http/LoopbackServer.h"

namespace Brevant {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct WebServicesTest : testing::Test
{
    TemporaryHome home;
    HttpResponse answer;
    LoopbackServer server{[this](const HttpRequest&) { return answer; }};
    QString id = ApplicationSettings::Instance().ApplicationID();
    QString device = QString(R"({"DeviceID":"%1","ChannelUri":"urn:uuid:%1"})").arg(id);
};

TEST_F(WebServicesTest, ADeviceRegistersUntilTheRelayHasAcceptedItsChannel)
{
    NotificationServerClient::RegisterDevice();
    EXPECT_THAT(home.ErrorReports(), IsEmpty());

    home.SetDeploymentSetting("Relay/HostUrl", server.Url("/"));
    answer.Status = 503;
    NotificationServerClient::RegisterDevice();
    EXPECT_EQ(home.ErrorReports().at(0).Property("Caller"), "SendDeviceRegistration");

    answer.Status = 200;
    NotificationServerClient::RegisterDevice();
    NotificationServerClient::RegisterDevice();
    ASSERT_THAT(server.Requests(), SizeIs(2));
    EXPECT_EQ(server.Requests()[1].Target, "/registrations/registerdevice");
    EXPECT_EQ(server.Requests()[1].Text(), device);

    home.SetDeploymentSetting("Relay/ChannelUri", "https://push.example/{0}");
    NotificationServerClient::RegisterDevice();
    EXPECT_EQ(ApplicationSettings::Instance().ChannelUri(), "https://push.example/" + id);
}

TEST_F(WebServicesTest, AnAccountWideSubscriptionNamesNoCalendar)
{
    home.SetDeploymentSetting("Relay/HostUrl", server.Url());
    answer = HttpResponse::Json(R"("0f8fad5b-d9cb-469f-a165-70867728950e")");
    EXPECT_EQ(NotificationServerClient::RegisterSubscription({}, 3, "me", std::nullopt),
              QUuid("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(server.Requests().at(0).Text(), R"({"AccountType":3,"AccountID":"me","Device":)" + device + '}');

    for (const char* body : {"", "null", "{}", "\"soon\""}) {
        answer = HttpResponse::Json(body);
        EXPECT_THROW(NotificationServerClient::RegisterSubscription({}, 2, "me", "work"), FormatException) << body;
    }
}

TEST_F(WebServicesTest, ALocationIsLookedUpOnlyWithAKey)
{
    home.SetDeploymentSetting("Maps/HostUrl", server.Url());
    answer = HttpResponse::Json(R"({"resourceSets":[{"resources":[{"point":{"coordinates":[52.09,5.12]}}]}]})");
    EXPECT_THAT(BingMapsClient::FindLocation("Utrecht").resourceSets, IsEmpty());

    home.SetDeploymentSetting("Maps/Key", "k~1");
    const auto point = BingMapsClient::FindLocation("Dom 1, A&B").resourceSets.at(0).resources.at(0).point;
    EXPECT_EQ(std::pair(point.Latitude(), point.Longitude()), std::pair(52.09, 5.12));
    EXPECT_EQ(server.Requests().at(0).Target,
              "/REST/v1/Locations?query=Dom+1%2C+A%26B&includeNeighborhood=0&include=&maxResults=10&key=k~1");
}

} // namespace
} // namespace Brevant

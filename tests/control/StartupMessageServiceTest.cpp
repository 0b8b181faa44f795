#include "control/StartupMessageService.h"

#include "common/time/Culture.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/http/LoopbackServer.h"

namespace Brevant {
namespace {

struct StartupMessage : testing::Test
{
    TemporaryHome home;
    HttpResponse answer;
    LoopbackServer server{[this](const HttpRequest&) { return answer; }};

    StartupMessage() { home.SetDeploymentSetting("Maker/StartupMessageHost", server.Url()); }

    static QString NextId() { return StartupMessageService().GetStartupMessage().value_or(MessageViewModel()).Id; }
};

TEST_F(StartupMessage, TheLanguageComesBeforeTheRegionAndAShownMessageMakesWay)
{
    Culture::Override(QLocale("nl_BE"));
    answer = HttpResponse::Json(R"({"messages": [{"id": "off", "language": "nl"},
                                                 {"id": "region", "isActive": true, "language": "be"},
                                                 {"id": "language", "isActive": true, "language": "NL"}]})");
    EXPECT_EQ(NextId(), "language");
    EXPECT_EQ(NextId(), "region");
    EXPECT_EQ(server.Requests().at(0).Path(), "/startup_message_config_uwp.json");
}

TEST_F(StartupMessage, ShowsOnceUnlessItIsToShowAlways)
{
    answer = HttpResponse::Json(R"({"Messages": [{"Id": "a", "IsActive": true, "Language": "*"}]})");
    EXPECT_EQ(NextId(), "a");
    EXPECT_EQ(NextId(), "");
    answer =
        HttpResponse::Json(R"({"Messages": [{"Id": "a", "IsActive": true, "Language": "*", "ShowAlways": true}]})");
    EXPECT_EQ(NextId(), "a");
}

TEST_F(StartupMessage, AFailureOrAHungServerGivesNoMessage)
{
    for (const auto& failure : {HttpResponse::Text("<html>"), HttpResponse::Json("{}", 500), HttpResponse::Stall()}) {
        answer = failure;
        EXPECT_EQ(NextId(), "");
    }
    EXPECT_EQ(home.ErrorReports().size(), 3u);
}

TEST_F(StartupMessage, NothingIsAskedWithoutAnAddress)
{
    home.SetDeploymentSetting("Maker/StartupMessageHost", "");
    EXPECT_EQ(NextId(), "");
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(home.ErrorReports().empty());
}

TEST_F(StartupMessage, OnlyAWebLinkIsOpened)
{
    for (const QString link : {"ssh://host", "https://example.org/news"}) {
        answer = HttpResponse::Json(
            QString(R"({"Messages": [{"Id": "%1", "IsActive": true, "Language": "*", "ActionLink": "%1"}]})")
                .arg(link));
        const auto task =
            StartupMessageService().ShowIfNecessary([](MessageViewModel) -> QCoro::Task<bool> { co_return true; });
        ASSERT_TRUE(WaitUntil([&] { return task.isReady(); }));
    }
    ASSERT_EQ(home.Launches().size(), 1u);
    EXPECT_EQ(home.Launches()[0].last(), "https://example.org/news");
}

} // namespace
} // namespace Brevant

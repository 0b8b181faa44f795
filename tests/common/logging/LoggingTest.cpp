#include "common/errors/ExceptionCreator.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/errors/ReportedStep.h"
#include "common/logging/IntelliTrace.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/logging/Secrets.h"
#include "common/logging/StorageFileEventListener.h"
#include "common/logging/TimeoutLogger.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <QFile>

namespace Brevant {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct LoggingTest : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin", "2023-08-19 14:03:22.1234567"};
    std::atomic<int> shown = 0;
    EventSubscription showing =
        GlobalExceptionHandler::UnexpectedErrorMessageAvailable.Subscribe([this](auto&) { ++shown; });
};

TEST_F(LoggingTest, OnlyAnImmediateRepeatGoesUnreported)
{
    for (const char* message : {"A", "A", "B", "A"})
        GlobalExceptionHandler::HandleUnexpectedError(Exception(message));
    GlobalExceptionHandler::LogExceptionInfo(Exception("A"));
    EXPECT_THAT(home.LogLines(), SizeIs(4));
    EXPECT_THAT(home.ErrorReports(), SizeIs(3));
    EXPECT_EQ(shown, 4);
}

TEST_F(LoggingTest, AReportNamesItsCallerAndAFatalOneTheRecentActions)
{
    QuillonAnalytics::TrackView(AnalyticsViewName::DayView);
    const int line = __LINE__ + 1;
    GlobalExceptionHandler::HandleUnexpectedError(std::runtime_error("quiet"), false);
    GlobalExceptionHandler::HandleUnexpectedError(std::make_exception_ptr(42), true, "Save");

    const auto reports = home.ErrorReports();
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_EQ(reports[0].Property("Caller"), "TestBody");
    EXPECT_EQ(reports[0].Property("LineNumber").toInt(), line);
    EXPECT_EQ(reports[0].Details, "runtime_error: quiet");
    EXPECT_EQ(reports[1].Property("Caller") + reports[1].Property("Fatal"), "SaveTrue");
    EXPECT_THAT(reports[1].Details.toStdString(), HasSubstr("14:03:22.1234567-View-DayView"));
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(ExceptionCreator::CreateNotImplementedException().what(),
                ContainsRegex(R"(^NYI from TestBody\(\) at .*LoggingTest.cpp:[0-9]+$)"));
}

TEST_F(LoggingTest, AReportedStepReportsItsErrorUnderTheGivenNameAndPassesACancellation)
{
    bool ranOn = false;
    RunReported("Refresh", [] { throw Exception("broken"); });
    RunReported("Refresh", [] { throw OperationCanceledException(); });
    RunReported("Refresh", [&] { ranOn = true; });

    const auto reports = home.ErrorReports();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].Property("Caller") + reports[0].Property("Fatal"), "RefreshFalse");
    EXPECT_THAT(reports[0].Details.toStdString(), HasSubstr("broken"));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(ranOn);
}

TEST_F(LoggingTest, AnEventCarriesOnlyWhatItWasGiven)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Emoji, AnalyticsEventAction::MicrosoftGraphSyncStateGone);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Emoji, AnalyticsEventAction::SyncStart, "", -3);
    EXPECT_EQ(home.UsageEvents().at(0).Name, "MicrosoftGraphSyncStateGone");
    EXPECT_THAT(home.UsageEvents().at(0).Properties, SizeIs(1));
    EXPECT_THAT(home.UsageEvents().at(1).Properties, SizeIs(3));
}

TEST_F(LoggingTest, LinesAreAppendedToTheListenersFile)
{
    const QString path = Folders::Local() + "/User_Interface.log";
    WriteFile(path, "earlier\n");
    {
        StorageFileEventListener listener("User Interface");
        Logger::LogDebug(Module::Network, "off");
        Logger::LogWarning("it's %1");
        listener.Flush();
        EXPECT_THAT(ReadTextFile(path).toStdString(),
                    testing::MatchesRegex("earlier\n2023-08-19 14:03:22:1234\tType: Warning\tId: 3\t"
                                          "Message: '19-08-2023 14:03:22.123: Gui WRN [0-9A-F]{4} - it's %1'\n"));
        const auto cause =
            std::make_exception_ptr(FormatException("b", std::make_exception_ptr(std::range_error("c"))));
        Logger::LogError("Failed", Exception("a", cause));
    }
    EXPECT_THAT(ReadTextFile(path).toStdString(),
                testing::EndsWith(
                    "Failed\nException: a\nInner exception: FormatException: b\nInner exception: range_error: c'\n"));
}

TEST_F(LoggingTest, AFullDiskIsReportedOnce)
{
    ASSERT_TRUE(QFile::link("/dev/full", Folders::Local() + "/Full.log"));
    StorageFileEventListener listener("Full");
    for (int i = 0; i < 3; ++i) {
        Logger::LogInfo("lost");
        listener.Flush();
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(LoggingTest, ATraceKeepsItsNewestEntries)
{
    IntelliTrace trace(2);
    EXPECT_EQ(trace.ToString(), "14:03:22.1234567-STOP\n");
    for (const char* info : {"a", "b", "c"})
        trace.AddInfo(IntelliAction::Ended, info);
    EXPECT_EQ(trace.ToString(), "14:03:22.1234567-STOP\n14:03:22.1234567-Ended-c\n14:03:22.1234567-Ended-b\n");
}

TEST_F(LoggingTest, WatchedStepsFreezeOnceTheyAreReported)
{
    TimeoutLogger steps;
    steps.AddMessage("load");
    Exception error("hangs");
    steps.AddDataToException(error);
    steps.AddMessage("late");
    EXPECT_THAT(error.Data(), ElementsAre(testing::Pair("Log0", "14:03:22.123: load")));
    EXPECT_EQ(steps.GetLastMessage(), "load");
}

TEST(MaskSecrets, HidesValuesAndNothingElse)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://x/?key=1&monkey=2#access_token=3", "https://x/?key=***&monkey=2#access_token=***"},
        {"code=a%2Fb&error_code=7&code_verifier=v", "code=***&error_code=7&code_verifier=***"},
        {R"({"next":"x?a=1\u0026access_token=t","n":1})", R"({"next":"x?a=1\u0026access_token=***","n":1})"},
        {R"({"id_token" : "a\"b", "code":"Busy"})", R"({"id_token" : "***", "code":"Busy"})"},
        {"webcal://ann:pw@host:8/a@b", "webcal://ann:***@host:8/a@b"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskSecrets(text), masked);
}

} // namespace
} // namespace Brevant

#include "MicrosoftFixture.h"
#include "store/UnitOfWork.h"

#include <QJsonDocument>

namespace Brevant {
namespace {

class ReceiveTest : public MicrosoftFixture
{
protected:
    QString SyncState() { return UnitOfWork("Test").Calendars.GetAll(Account().AccountID()).at(0).SyncState; }

    /// Where each request for events since the last call started: "full", "skip" or "delta".
    QStringList Reads()
    {
        QStringList reads;
        for (const HttpRequest& request : Service.TakeRequests("/calendarview"))
            reads += request.Query("$skiptoken") ? "skip" : request.Query("$deltatoken") ? "delta" : "full";
        return reads;
    }

    int StateGoneEvents() const
    {
        const QString name = IsGraph() ? "MicrosoftGraphSyncStateGone" : "MicrosoftSyncStateGone";
        return int(std::ranges::count(Home.UsageEvents(), name, &Report::Name));
    }

    void PutThreeEvents()
    {
        for (const int day : {21, 22, 23})
            Mailbox.Create("events", EventOn(day, QString("e%1").arg(day)));
    }
};
IN_BOTH_DIALECTS(ReceiveTest);

TEST_P(ReceiveTest, FirstReadAsksForTheWindowInUtcAndStoresTheCursor)
{
    PutThreeEvents();
    Connect();
    Sync();

    const auto [start, end] = GetModel().GetExpandedRange();
    const QString windowEnd = end.ToUniversalTime().ToIso();
    const HttpRequest first = Service.TakeRequests("/calendarview").at(0);
    EXPECT_EQ(first.Path(), "/me/calendars/AQMk+1=/calendarview" + QString(IsGraph() ? "/delta" : ""));
    EXPECT_EQ(first.Query("startDateTime"), start.ToUniversalTime().ToIso());
    EXPECT_EQ(first.Query("endDateTime"), windowEnd);
    EXPECT_EQ(first.Query("$select")->split(',').size(), 31);
    EXPECT_EQ(first.Header("Prefer"), IsGraph() ? "odata.maxpagesize=250, outlook.body-content-type=text"
                                                : "odata.track-changes, odata.maxpagesize=50");

    const QString token = QString("0.%1.0").arg(Mailbox.Version());
    EXPECT_EQ(SyncState(),
              IsGraph() ? Service.Url("/v1.0" + first.Path()) + "?$deltatoken=" + token + "||" + windowEnd : token);
}

TEST_P(ReceiveTest, FollowsPagesAndThenChanges)
{
    PutThreeEvents();
    Service.MaxPageSize = 1;
    Connect();
    EXPECT_EQ(CountsOf(Sync()), "3,0,0");
    EXPECT_EQ(Reads().join(' '), IsGraph() ? "full skip skip" : "full skip skip delta");
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21", "22 12:00 e22", "23 12:00 e23"));

    Mailbox.Remove("e21");
    Mailbox.Update("e22", {{"isCancelled", true}});
    Mailbox.Update("e23", {{"subject", "Lunch"}});
    Restart();
    EXPECT_EQ(CountsOf(Sync()), "0,1,2");
    EXPECT_EQ(Reads().join(' '), "delta skip skip");
    EXPECT_THAT(Shown(), ElementsAre("23 12:00 Lunch"));
}

TEST_P(ReceiveTest, AForgottenCursorGivesOneFullReadThatRemovesWhatIsGone)
{
    Mailbox.Create("events", EventOn(24, "gone"));
    Mailbox.Create("events", EventOn(25, "kept"));
    Mailbox.Put("contacts", Json("{'id':'a', 'displayName':'Ada', 'birthday':'1990-08-17T11:59:00Z'}"));
    Start();
    ASSERT_EQ(Shown().size(), 3);
    Mailbox.Remove("gone");
    Mailbox.Remove("a");
    PutThreeEvents();
    Service.ForgetCursors();
    Sync();

    EXPECT_EQ(Reads().join(' '), IsGraph() ? "delta full" : "delta full delta");
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21", "22 12:00 e22", "23 12:00 e23", "25 12:00 kept"));
    EXPECT_EQ(StateGoneEvents(), 2) << "one for the events and one for the contacts";
    Sync();
    EXPECT_THAT(Reads(), ElementsAre("delta"));
}

TEST_P(ReceiveTest, AFullReadWithAnUnreadableEntryRemovesNothing)
{
    Mailbox.Create("events", EventOn(24, "gone"));
    Start();
    Mailbox.Remove("gone");
    Mailbox.Put("events", EventOn(22, "bad time", "'lastModifiedDateTime':'yesterday'"));
    Service.ForgetCursors();

    EXPECT_EQ(ErrorsOf(TrySync()).size(), 1);
    EXPECT_THAT(Shown(), ElementsAre("24 12:00 gone"));
}

TEST_P(ReceiveTest, AFullReadThatListsOnlyInstancesKeepsTheirSeries)
{
    Mailbox.Create("events", EventOn(21, "Class", kThreeDays));
    Start();
    Service.ForgetCursors();
    // Keys are read in any case; the type is written as the dialect does.
    QJsonObject instance = Mailbox.Get("Class.2");
    instance["type"] = IsGraph() ? "occurrence" : "Occurrence";
    Service.Intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.Target.contains("/calendarview") || request.Query("$deltatoken"))
            return std::nullopt;
        const QString link =
            Service.Url(request.Target.section('?', 0, 0)) + QString("?$deltatoken=1.%1.0").arg(Mailbox.Version());
        return HttpResponse::Json(QString(R"({"value":[%1],"@odata.deltaLink":"%2"})")
                                      .arg(QJsonDocument(instance).toJson(QJsonDocument::Compact), link));
    };
    Sync();
    EXPECT_EQ(Reads().join(' '), IsGraph() ? "delta full" : "delta full delta");
    EXPECT_EQ(Shown().size(), 3);
}

TEST_P(ReceiveTest, AFailedReadKeepsItsPagesAndTheOldCursor)
{
    Start();
    const QString cursor = SyncState();
    PutThreeEvents();
    Service.MaxPageSize = 2;
    Service.Answer("$skiptoken", HttpResponse::Text("Gone", 410));

    EXPECT_EQ(ErrorsOf(TrySync()).size(), 1);
    EXPECT_EQ(Reads().join(' '), IsGraph() ? "delta skip" : "delta skip full skip");
    EXPECT_EQ(Shown().size(), 2);
    EXPECT_EQ(SyncState(), cursor);

    Service.Intercept = {};
    Sync();
    EXPECT_EQ(Shown().size(), 3);
}

TEST_P(ReceiveTest, AnAnswerWithoutLinksEndsTheRead)
{
    Service.Answer("/calendarview", HttpResponse::Json(R"({"value":[]})"));
    Connect();
    Sync();
    EXPECT_THAT(Reads(), ElementsAre("full"));
}

TEST_P(ReceiveTest, AnEventThatCannotBeReadStopsNothing)
{
    Mailbox.Put("events", EventOn(21, "some day",
                                  "'type':'seriesMaster', 'recurrence':{'pattern':{'type':'relativeMonthly',"
                                  " 'daysOfWeek':['monday','someday']}}"));
    Mailbox.Put("events", EventOn(22, "bad time", "'lastModifiedDateTime':'yesterday'"));
    Mailbox.Put("events", EventOn(23, "good"));
    Connect();

    EXPECT_THAT(ErrorsOf(TrySync()), testing::Contains("Unknown day: someday"));
    EXPECT_THAT(Shown(), ElementsAre("23 12:00 good"));
    EXPECT_EQ(CountsOf(Sync()), "0,0,0");
}

TEST_P(ReceiveTest, ASeriesShowsItsInstancesAndAMovedOneOnce)
{
    Mailbox.Create("events", EventOn(21, "Class", kThreeDays));
    Start();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Class", "22 12:00 Class", "23 12:00 Class"));

    QJsonObject moved = EventOn(25, "Moved");
    moved.remove("id");
    Mailbox.Update("Class.2", moved);
    Mailbox.Remove("Class.3");
    Restart();
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Class", "25 12:00 Moved"));
    EXPECT_EQ(StartingAt("2023-08-25 12:00").UniqueModelID.InstanceID, At("2023-08-22 12:00"));

    Mailbox.Remove("Class");
    Sync();
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_P(ReceiveTest, InstancesMayComePagesBeforeTheirSeries)
{
    Service.MaxPageSize = 1;
    Start();
    for (const char* round : {"a new series", "a stored series"}) {
        Mailbox.Create("events", EventOn(21, "Class", kThreeDays));
        Mailbox.Put("events", Mailbox.Get("Class"));
        Sync();
        EXPECT_EQ(Shown().size(), 3) << round;
    }
}

TEST_P(ReceiveTest, AllDayEventsKeepTheirDateWestOfUtc)
{
    const ScopedClock losAngeles("America/Los_Angeles", "2023-08-15 10:00");
    Mailbox.Create("events", Json("{'subject':'Fair', 'isAllDay':true,"
                                  " 'start':{'dateTime':'2023-08-19T00:00:00','timeZone':'UTC'},"
                                  " 'end':{'dateTime':'2023-08-20T00:00:00','timeZone':'UTC'}," +
                                  QString(kThreeDays) + '}'));
    Mailbox.Create("events", EventOn(19, "Call"));
    Start();
    EXPECT_THAT(Shown(), ElementsAre("19 00:00 Fair", "19 03:00 Call", "20 00:00 Fair", "21 00:00 Fair"));
}

using GraphReceiveTest = ReceiveTest;
MICROSOFT_SUITE(GraphReceiveTest, AccountType::MicrosoftGraph);

TEST_P(GraphReceiveTest, AMovedWindowCatchesUpAndThenReadsInFull)
{
    PutThreeEvents();
    Start();
    Mailbox.Remove("e22");
    Time.Advance(TimeSpan::FromDays(70));
    Sync();

    EXPECT_THAT(Reads(), ElementsAre("delta", "full"));
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21", "23 12:00 e23"));
    Sync();
    EXPECT_THAT(Reads(), ElementsAre("delta"));
}

TEST_P(GraphReceiveTest, EndlessPagesEndInAnError)
{
    Connect();
    const auto endless = [&](const QString& path) {
        const QString page = R"({"value":[{"id":"x","@removed":{}}],"@odata.nextLink":"%1"})";
        Service.Answer(path, HttpResponse::Json(page.arg(Service.Url(path))));
        return ErrorsOf(TrySync());
    };
    EXPECT_THAT(endless("/calendarview"),
                ElementsAre("Outlook graph calendar events max loop count reached=101, totalChangeCount=100"));
    EXPECT_THAT(endless("/contacts"),
                ElementsAre("Outlook graph contacts max loop count reached=41, totalChangeCount=40"));
}

TEST_P(GraphReceiveTest, TheTokenFollowsNoLinkToAnotherServer)
{
    const LoopbackServer other([](const HttpRequest&) { return HttpResponse::Json("{}"); });
    Service.Answer("/calendarview", HttpResponse::Json(R"({"@odata.nextLink":")" + other.Url("/v1.0/x") + "\"}"));
    Connect();

    EXPECT_EQ(ErrorsOf(TrySync()).size(), 1);
    EXPECT_TRUE(other.Requests().empty());
}

} // namespace
} // namespace Brevant

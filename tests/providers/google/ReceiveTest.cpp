#include "GoogleFixture.h"
#include "common/time/DateTimeExtensions.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Brevant {
namespace {

class ReceiveTest : public GoogleFixture
{
protected:
    /// As a query gives it.
    QString UpdatedOf(const QString& id) const
    {
        return ToUtcString(FromRfc3339StringAsUtc(Service.Event(id)["updated"].toString()));
    }

    std::vector<HttpRequest> EventReads()
    {
        return Service.TakeRequests("GET /calendar/v3/calendars/ann%40example.org/events?");
    }

    static QJsonObject Series(const QString& firstDay = "21")
    {
        return Json("{'id':'s1', 'summary':'Series', 'recurrence':['RRULE:FREQ=DAILY;COUNT=3'],"
                    " 'start':{'dateTime':'2023-08-" +
                    firstDay +
                    "T10:00:00Z', 'timeZone':'Europe/Amsterdam'},"
                    " 'end':{'dateTime':'2023-08-" +
                    firstDay + "T11:00:00Z', 'timeZone':'Europe/Amsterdam'}}");
    }

    static QJsonObject Moved(const QString& summary)
    {
        return Json("{'id':'s1_20230822T100000Z', 'recurringEventId':'s1', 'summary':'" + summary +
                    "',"
                    " 'originalStartTime':{'dateTime':'2023-08-22T10:00:00Z', 'timeZone':'Europe/Amsterdam'},"
                    " 'start':{'dateTime':'2023-08-22T14:00:00Z'}, 'end':{'dateTime':'2023-08-22T15:00:00Z'}}");
    }

    static QJsonObject Cancelled()
    {
        return Json("{'id':'s1_20230823T100000Z', 'recurringEventId':'s1', 'status':'cancelled',"
                    " 'originalStartTime':{'dateTime':'2023-08-23T12:00:00+02:00'}}");
    }
};

TEST_F(ReceiveTest, FirstReadAsksForSixMonthsBackThenOnlyForChanges)
{
    Service.PutEvent(EventOn(21, "e21"));
    Connect();
    Sync();

    const HttpRequest first = EventReads().at(0);
    EXPECT_EQ(first.Query("maxResults"), "250");
    EXPECT_EQ(first.Query("timeMin"), "2023-02-15T00:00:00Z");
    EXPECT_FALSE(first.Query("updatedMin"));
    for (const auto& [name, value] : {std::pair("maxAttendees", "20"), std::pair("orderBy", "updated"),
                                      std::pair("showDeleted", "true"), std::pair("showHiddenInvitations", "true")})
        EXPECT_EQ(first.Query(name), value);
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21"));

    Service.PutEvent(EventOn(22, "e22"));
    Restart();
    Sync();
    const HttpRequest next = EventReads().at(0);
    EXPECT_EQ(next.Query("updatedMin"), UpdatedOf("e21"));
    EXPECT_FALSE(next.Query("timeMin"));
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21", "22 12:00 e22"));
}

TEST_F(ReceiveTest, AMarkIsNeverOlderThanTwoDaysBeforeTodayInUtc)
{
    Start();
    Sync();
    EXPECT_EQ(EventReads().at(0).Query("updatedMin"), "2023-08-13T00:00:00Z");
}

TEST_F(ReceiveTest, FollowsThePages)
{
    for (const int day : {21, 22, 23})
        Service.PutEvent(EventOn(day, QString("e%1").arg(day)));
    Service.MaxPageSize = 1;
    Connect();
    EXPECT_EQ(CountsOf(Sync()), "3,0,0");

    QStringList tokens;
    for (const HttpRequest& request : EventReads())
        tokens += request.Query("pageToken").value_or("-");
    EXPECT_EQ(tokens.join(' '), "- p1 p2");
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21", "22 12:00 e22", "23 12:00 e23"));
}

TEST_F(ReceiveTest, ForgottenChangesGiveOneReadOfTheWindow)
{
    Start();
    Service.PutEvent(EventOn(21, "e21"));
    Service.ForgetChanges();
    Sync();

    const auto reads = EventReads();
    ASSERT_EQ(reads.size(), 2);
    EXPECT_TRUE(reads[0].Query("updatedMin") && !reads[0].Query("timeMin"));
    EXPECT_TRUE(!reads[1].Query("updatedMin") && reads[1].Query("timeMin") == "2023-02-15T00:00:00Z");
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21"));
}

TEST_F(ReceiveTest, AGoneAnswerToALaterPageFailsThePass)
{
    Service.MaxPageSize = 1;
    Service.PutEvent(EventOn(21, "e21"));
    Service.PutEvent(EventOn(22, "e22"));
    Start();
    Service.PutEvent(EventOn(23, "e23"));
    Service.PutEvent(EventOn(24, "e24"));
    Service.MaxPageSize = 2;
    Service.Intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.Query("pageToken"))
            return std::nullopt;
        return HttpResponse::Json(R"({"error":{"code":410,"message":"Gone"}})", 410);
    };
    EXPECT_THAT(ErrorsOf(TrySync()).join('\n').toStdString(), testing::HasSubstr("Gone (410)"));
    EXPECT_EQ(EventReads().size(), 2);
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 e21", "22 12:00 e22", "23 12:00 e23"));
}

TEST_F(ReceiveTest, EndlessPagesStopAfterFortyThatStayStored)
{
    Connect();
    int page = 0;
    Service.Intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.Target.contains("/events?"))
            return std::nullopt;
        QJsonObject event = EventOn(20, QString("p%1").arg(++page));
        event["updated"] = QString("2023-08-15T07:%1:00Z").arg(page, 2, 10, QChar('0'));
        return HttpResponse::Json(
            QJsonDocument(QJsonObject{{"items", QJsonArray{event}}, {"nextPageToken", "more"}}).toJson());
    };
    const auto errors = ErrorsOf(TrySync());
    EXPECT_THAT(errors.join('\n').toStdString(),
                testing::HasSubstr("GMail max loop count reached=41, totalChangeCount=40"));
    EXPECT_EQ(page, 40);
    EXPECT_EQ(Agenda("2023-08-20", "2023-08-21").size(), 40);

    Service.Intercept = {};
    Service.TakeRequests();
    Sync();
    EXPECT_EQ(EventReads().at(0).Query("updatedMin"), "2023-08-15T07:40:00Z");
}

TEST_F(ReceiveTest, CancelledEventsAreDeleted)
{
    Service.PutEvent(EventOn(21, "e21"));
    Service.PutEvent(EventOn(22, "e22"));
    Start();
    Service.CancelEvent("e21");
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("22 12:00 e22"));
}

TEST_F(ReceiveTest, ASeriesTakesItsChangedOccurrences)
{
    Service.PutEvent(Series());
    Service.PutEvent(Moved("Moved"));
    Service.PutEvent(Cancelled());
    Connect();
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Series", "22 16:00 Moved"));

    Service.PutEvent(Moved("Moved again"));
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Series", "22 16:00 Moved again"));
}

TEST_F(ReceiveTest, OccurrencesThatComeBeforeTheirSeriesOnEarlierPagesJoinIt)
{
    Service.MaxPageSize = 1;
    Service.PutEvent(Moved("Moved"));
    Service.PutEvent(Cancelled());
    Service.PutEvent(Series());
    Connect();
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Series", "22 16:00 Moved"));
}

TEST_F(ReceiveTest, AnOccurrenceWhoseSeriesNeverComesStandsOnItsOwn)
{
    Service.PutEvent(Moved("Moved"));
    Connect();
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("22 16:00 Moved"));
}

TEST_F(ReceiveTest, TimesAreShownOnTheDevicesClock)
{
    Service.PutEvent(EventOn(19, "utc", "'colorId':'9'"));
    Service.PutEvent(Json("{'id':'day', 'summary':'day', 'start':{'date':'2023-08-19'}, 'end':{'date':'2023-08-20'}}"));
    Service.PutEvent(Json("{'id':'midnight', 'summary':'midnight', 'start':{'dateTime':'2023-08-20T00:00:00Z'},"
                          " 'end':{'dateTime':'2023-08-21T00:00:00Z'}}"));
    Service.PutEvent(Json("{'id':'local', 'summary':'local', 'start':{'dateTime':'2023-08-21T00:00:00+02:00'},"
                          " 'end':{'dateTime':'2023-08-22T00:00:00+02:00'}}"));
    Start();

    EXPECT_THAT(Shown(), ElementsAre("19 00:00 day", "19 12:00 utc", "20 02:00 midnight", "21 00:00 local"));
    EXPECT_EQ(StartingAt("2023-08-19 12:00").AppointmentCategoryID, 101);
    EXPECT_TRUE(StartingAt("2023-08-19 00:00").IsAllDay);
    EXPECT_FALSE(StartingAt("2023-08-20 02:00").IsAllDay);
    EXPECT_TRUE(StartingAt("2023-08-21 00:00").IsAllDay);
}

TEST_F(ReceiveTest, AnEventThatCannotBeReadIsReportedAndPassed)
{
    Service.PutEvent(Json("{'id':'broken', 'summary':'broken', 'start':{'dateTime':'2023-08-21T10:00:00Z'}}"));
    Service.PutEvent(EventOn(22, "e22"));
    Connect();
    EXPECT_EQ(ErrorsOf(TrySync()).size(), 1);
    EXPECT_THAT(Shown(), ElementsAre("22 12:00 e22"));

    Sync();
    EXPECT_EQ(EventReads().back().Query("updatedMin"), UpdatedOf("e22"));
}

} // namespace
} // namespace Brevant

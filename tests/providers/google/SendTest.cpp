#include "GoogleFixture.h"
#include "common/settings/ApplicationSettings.h"

#include <QJsonArray>

namespace Brevant {
namespace {

constexpr auto kEvents = "/calendar/v3/calendars/ann%40example.org/events";
/// The same as the service reads it.
constexpr auto kEventsPath = "/calendar/v3/calendars/ann@example.org/events";

/// The organiser, who is the user, and that many guests, who have answered.
QJsonObject MeetingOn(int day, int guests)
{
    QJsonArray attendees{
        Json("{'email':'ann@example.org', 'organizer':true, 'self':true, 'responseStatus':'accepted'}")};
    for (int i = 1; i <= guests; ++i) {
        attendees += Json(QString("{'email':'guest%1@example.org', 'displayName':'Guest %1', 'optional':true,"
                                  " 'responseStatus':'tentative'}")
                              .arg(i));
    }
    QJsonObject meeting = Json(QString("{'id':'m', 'summary':'Meeting', 'organizer':{'email':'ann@example.org',"
                                       " 'self':true}, 'start':{'dateTime':'2023-08-%1T10:00:00Z'},"
                                       " 'end':{'dateTime':'2023-08-%1T11:00:00Z'}}")
                                   .arg(day));
    meeting["attendees"] = attendees;
    return meeting;
}

class SendTest : public GoogleFixture
{
protected:
    SendTest() { ApplicationSettings::Instance().ShowUnansweredInvites.Set(true); }

    static IAppointmentFields NewAppointment(const QString& subject)
    {
        return {{.Subject = subject, .StartDateTime = At("2023-08-21 12:00"), .EndDateTime = At("2023-08-21 13:00")}};
    }

    template <class Change>
    void Edit(const char* start, Change change)
    {
        IAppointment appointment = StartingAt(start);
        change(appointment);
        Save(appointment);
    }

    static QJsonArray EmailsOf(const QJsonValue& attendees)
    {
        QJsonArray emails;
        for (const QJsonValue& attendee : attendees.toArray())
            emails += attendee["email"];
        return emails;
    }
};

TEST_F(SendTest, ANewEventGoesOutWithTheDayOrTheMomentAndTheOtherNull)
{
    Start();
    IAppointmentFields timed = NewAppointment("Lunch");
    timed.ReminderMinutesBeforeStart = 10;
    timed.AppointmentCategoryID = 111;
    Add(timed);
    EXPECT_EQ(SentWith(QString("POST ") + kEvents + "?sendNotifications=true"),
              Json("{'summary':'Lunch', 'description':'', 'location':'', 'colorId':'8',"
                   " 'start':{'date':null, 'dateTime':'2023-08-21T12:00:00+02:00'},"
                   " 'end':{'date':null, 'dateTime':'2023-08-21T13:00:00+02:00'},"
                   " 'reminders':{'useDefault':true, 'overrides':[]}}"));

    IAppointmentFields allDay = NewAppointment("Holiday");
    allDay.StartDateTime = At("2023-08-22 00:00");
    allDay.EndDateTime = At("2023-08-23 00:00");
    allDay.IsAllDay = true;
    allDay.AppointmentCategoryID = 5;
    Add(allDay);
    const QJsonObject sent = SentWith("POST ");
    EXPECT_EQ(sent["start"], Json("{'date':'2023-08-22', 'dateTime':null}"));
    EXPECT_EQ(sent["end"], Json("{'date':'2023-08-23', 'dateTime':null}"));
    EXPECT_FALSE(sent.contains("colorId"));
    EXPECT_EQ(sent["reminders"], Json("{'useDefault':false, 'overrides':[]}"));

    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Lunch", "22 00:00 Holiday"));
    EXPECT_EQ(StartingAt("2023-08-21 12:00").SyncOperation, SyncOperation::None);
}

TEST_F(SendTest, AReminderOfItsOwnKeepsTheRemindersThatQuillonCannotShow)
{
    QJsonObject calendar = Service.Calendars[0].toObject();
    calendar["defaultReminders"] =
        QJsonArray{Json("{'method':'popup', 'minutes':10}"), Json("{'method':'email', 'minutes':30}")};
    Service.Calendars[0] = calendar;
    Service.PutEvent(EventOn(21, "e",
                             "'reminders':{'useDefault':false, 'overrides':["
                             "{'method':'email','minutes':30}, {'method':'sms','minutes':5}]}"));
    Start();
    EXPECT_FALSE(StartingAt("2023-08-21 12:00").ReminderMinutesBeforeStart);

    for (int save = 0; save < 2; ++save) {
        Edit("2023-08-21 12:00", [](IAppointment& event) { event.ReminderMinutesBeforeStart = 15; });
        EXPECT_EQ(SentWith("PATCH")["reminders"],
                  Json("{'useDefault':false, 'overrides':[{'method':'popup','minutes':15},"
                       " {'method':'email','minutes':30}, {'method':'sms','minutes':5}]}"));
    }
    Edit("2023-08-21 12:00", [](IAppointment& event) { event.ReminderMinutesBeforeStart = 10; });
    EXPECT_EQ(SentWith("PATCH")["reminders"], Json("{'useDefault':true, 'overrides':[]}"));
    EXPECT_EQ(StartingAt("2023-08-21 12:00").ReminderMinutesBeforeStart, 10);
}

TEST_F(SendTest, ASeriesIsExpandedInTheCalendarsZoneAndKeepsItsExcludedDates)
{
    Start();
    IAppointmentFields series = NewAppointment("Daily");
    series.RecurrenceType = RecurrenceType::Series;
    series.RecurrenceInfo = RecurrenceInfo(RecurrencePatternDaily(1, RecurrencePatternEnding{.ByNumber = 3}));
    Add(series);
    const QJsonObject sent = SentWith("POST ");
    EXPECT_EQ(sent["recurrence"], QJsonArray{"RRULE:FREQ=DAILY;COUNT=3;INTERVAL=1"});
    EXPECT_EQ(sent["start"]["timeZone"], "Europe/Amsterdam");
    EXPECT_EQ(sent["end"]["timeZone"], "Europe/Amsterdam");
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Daily", "22 12:00 Daily", "23 12:00 Daily"));

    QJsonObject stored = Service.Event("ev1");
    ASSERT_FALSE(stored.isEmpty());
    stored["recurrence"] = QJsonArray{"RRULE:FREQ=DAILY;COUNT=3", "EXDATE;TZID=Europe/Amsterdam:20230822T120000"};
    Service.PutEvent(stored);
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Daily", "23 12:00 Daily"));

    IAppointment edited = SeriesAt("2023-08-21 12:00");
    edited.Subject = "Renamed";
    Save(edited);
    EXPECT_EQ(SentWith("PATCH")["recurrence"], stored["recurrence"]);
    edited = SeriesAt("2023-08-21 12:00");
    edited.RecurrenceInfo = RecurrenceInfo(RecurrencePatternDaily(1, RecurrencePatternEnding{.ByNumber = 4}));
    Save(edited);
    EXPECT_EQ(SentWith("PATCH")["recurrence"],
              (QJsonArray{"RRULE:FREQ=DAILY;COUNT=4;INTERVAL=1", "EXDATE;TZID=Europe/Amsterdam:20230822T120000"}));
}

TEST_F(SendTest, ARuleThatNoPatternHoldsShowsAndGoesBackAsItCame)
{
    const QJsonArray rule{"RRULE:FREQ=DAILY;BYHOUR=12,15;COUNT=3"};
    QJsonObject event = Json("{'id':'s1', 'summary':'Twice', 'start':{'dateTime':'2023-08-21T10:00:00Z',"
                             " 'timeZone':'Europe/Amsterdam'}, 'end':{'dateTime':'2023-08-21T11:00:00Z',"
                             " 'timeZone':'Europe/Amsterdam'}}");
    event["recurrence"] = rule;
    Service.PutEvent(event);
    Start();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Twice", "21 15:00 Twice", "22 12:00 Twice"));

    IAppointment edited = SeriesAt("2023-08-21 12:00");
    edited.Subject = "Renamed";
    Save(edited);
    EXPECT_EQ(SentWith("PATCH")["recurrence"], rule);
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Renamed", "21 15:00 Renamed", "22 12:00 Renamed"));
}

TEST_F(SendTest, ASeriesWhoseRuleIsTakenAwayBecomesOneEvent)
{
    Service.PutEvent(Json("{'id':'s1', 'summary':'Daily', 'recurrence':['RRULE:FREQ=DAILY;COUNT=3'],"
                          " 'start':{'dateTime':'2023-08-21T10:00:00Z', 'timeZone':'Europe/Amsterdam'},"
                          " 'end':{'dateTime':'2023-08-21T11:00:00Z', 'timeZone':'Europe/Amsterdam'}}"));
    Start();
    IAppointment edited = SeriesAt("2023-08-21 12:00");
    edited.RecurrenceType = RecurrenceType::None;
    edited.RecurrenceInfo.reset();
    Save(edited);

    const QJsonObject sent = SentWith("PATCH");
    EXPECT_EQ(sent["recurrence"], QJsonArray());
    EXPECT_FALSE(sent["start"].toObject().contains("timeZone"));
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Daily"));
    Restart();
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Daily"));

    edited = StartingAt("2023-08-21 12:00");
    edited.Subject = "Once";
    Save(edited);
    EXPECT_FALSE(SentWith("PATCH").contains("recurrence"));
}

TEST_F(SendTest, ChangingAMeetingLeavesTheGuestsThatTheReadLeftOut)
{
    Service.PutEvent(MeetingOn(21, 25));
    Start();
    EXPECT_EQ(StartingAt("2023-08-21 12:00").Invitees.size(), 19);

    Edit("2023-08-21 12:00", [](IAppointment& event) { event.Subject = "Renamed"; });
    const QJsonObject renamed = SentWith("PATCH");
    EXPECT_FALSE(renamed.contains("attendees"));
    EXPECT_TRUE(renamed.contains("colorId") && renamed["colorId"].isNull());
    EXPECT_EQ(Service.Event("m")["attendees"].toArray().size(), 26);

    Edit("2023-08-21 12:00", [](IAppointment& event) {
        event.Invitees.erase(event.Invitees.begin());
        event.Invitees.push_back({"New", "new@example.org"});
    });
    Sync();
    const auto requests = Service.TakeRequests("/events/m");
    ASSERT_THAT(TargetsOf(requests),
                ElementsAre(QString("GET ") + kEventsPath + "/m", QString("PATCH ") + kEventsPath + "/m"));
    const QJsonArray sent = Service.BodyOf(requests[1])["attendees"].toArray();
    EXPECT_EQ(sent.size(), 26);
    EXPECT_FALSE(EmailsOf(sent).contains("guest1@example.org"));
    EXPECT_TRUE(EmailsOf(sent).contains("guest25@example.org"));
    EXPECT_EQ(sent.last(), Json("{'email':'new@example.org', 'displayName':'New', 'organizer':false}"));
    EXPECT_EQ(sent[1], Json("{'email':'guest2@example.org', 'displayName':'Guest 2', 'organizer':false,"
                            " 'optional':true, 'responseStatus':'tentative'}"));
}

TEST_F(SendTest, AnAnswerSendsOnlyTheUsersOwnEntry)
{
    Service.PutEvent(EventOn(21, "i",
                             "'colorId':'3', 'organizer':{'email':'bob@example.org'}, 'attendees':["
                             "{'email':'bob@example.org','organizer':true,'responseStatus':'accepted'},"
                             "{'email':'ann@example.org','self':true,'responseStatus':'needsAction'}]"));
    Start();
    const IAppointment invitation = StartingAt("2023-08-21 12:00");
    EXPECT_TRUE(invitation.IsMeeting && !invitation.IsUserOrganizer);
    EXPECT_EQ(invitation.RsvpStatus, RsvpType::NotReplied);
    EXPECT_EQ(invitation.Enabled, AppointmentSupportedType::Respond);

    GetModel().SetAppointmentStatus(invitation.UniqueModelID, RsvpType::Accept);
    EXPECT_EQ(SentWith("PATCH"),
              Json("{'attendees':[{'email':'ann@example.org', 'organizer':false, 'responseStatus':'accepted'}]}"));
    EXPECT_EQ(Service.Event("i")["colorId"], "3");
    EXPECT_EQ(StartingAt("2023-08-21 12:00").RsvpStatus, RsvpType::Accept);
}

TEST_F(SendTest, AnAnswerWithoutAnEntryOfTheUsersLeavesTheGuestsAlone)
{
    // Invited through a group, say.
    Service.PutEvent(EventOn(21, "i",
                             "'organizer':{'email':'bob@example.org'}, 'guestsCanModify':true, 'attendees':["
                             "{'email':'bob@example.org','organizer':true,'responseStatus':'accepted'},"
                             "{'email':'team@example.org','responseStatus':'needsAction'}]"));
    Start();
    GetModel().SetAppointmentStatus(StartingAt("2023-08-21 12:00").UniqueModelID, RsvpType::Accept);
    EXPECT_EQ(SentWith("PATCH"), QJsonObject());
    EXPECT_EQ(Service.Event("i")["attendees"].toArray().size(), 2);
}

TEST_F(SendTest, DeletingWhatIsGoneAlreadyIsDone)
{
    for (const int status : {404, 410}) {
        Service.PutEvent(EventOn(21, "e"));
        Start();
        GetModel().DeleteAppointment(StartingAt("2023-08-21 12:00").UniqueModelID);
        Service.Answer("DELETE", HttpResponse::Json(R"({"error":{"code":1,"message":"Gone"}})", status));
        Sync();
        EXPECT_EQ(Service.TakeRequests("DELETE").size(), 1);
        Service.Intercept = {};
        Service.CancelEvent("e");
        Sync();
        EXPECT_THAT(Shown(), IsEmpty());
        EXPECT_THAT(Service.TakeRequests("DELETE"), IsEmpty()) << status;
        GetModel().RemoveAccount(GetModel().CalendarAccounts().at(0));
    }
}

TEST_F(SendTest, AnOccurrenceIsFoundAtTheServiceByItsOriginalStart)
{
    Service.PutEvent(Json("{'id':'s1', 'summary':'Series', 'recurrence':['RRULE:FREQ=DAILY;COUNT=3'],"
                          " 'start':{'dateTime':'2023-08-21T10:00:00Z', 'timeZone':'Europe/Amsterdam'},"
                          " 'end':{'dateTime':'2023-08-21T11:00:00Z', 'timeZone':'Europe/Amsterdam'}}"));
    Start();
    Edit("2023-08-22 12:00", [](IAppointment& occurrence) {
        occurrence.StartDateTime = At("2023-08-22 16:00");
        occurrence.EndDateTime = At("2023-08-22 17:00");
    });
    GetModel().DeleteAppointment(StartingAt("2023-08-23 12:00").UniqueModelID);
    Sync();

    const QString events = kEventsPath;
    const auto requests = Service.TakeRequests("/events");
    EXPECT_EQ(requests.at(0).Query("originalStart"), "2023-08-22T10:00:00Z");
    EXPECT_THAT(TargetsOf(requests),
                ElementsAre("GET " + events + "/s1/instances", "PATCH " + events + "/s1_20230822T100000Z",
                            "GET " + events + "/s1/instances", "DELETE " + events + "/s1_20230823T100000Z",
                            "GET " + events));
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Series", "22 16:00 Series"));
    Restart();
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Series", "22 16:00 Series"));
}

TEST_F(SendTest, AnOccurrenceThatTheServiceCannotFindIsReportedAndNotSent)
{
    Service.PutEvent(Json("{'id':'s1', 'summary':'Series', 'recurrence':['RRULE:FREQ=DAILY;COUNT=3'],"
                          " 'start':{'date':'2023-08-21'}, 'end':{'date':'2023-08-22'}}"));
    Start();
    Service.Answer("/instances", HttpResponse::Json(R"({"items":[]})"));
    Edit("2023-08-22 00:00", [](IAppointment& occurrence) { occurrence.Subject = "Changed"; });
    Sync();

    const auto lookups = Service.TakeRequests("/instances");
    ASSERT_EQ(lookups.size(), 1);
    EXPECT_EQ(lookups[0].Query("originalStart"), "2023-08-22");
    EXPECT_THAT(Service.TakeRequests("PATCH"), IsEmpty());
    EXPECT_EQ(Home.ErrorReports().back().Name, "Unable to get Google EventInstance");
}

} // namespace
} // namespace Brevant

#include "MicrosoftFixture.h"
#include "common/settings/ApplicationSettings.h"

namespace Brevant {
namespace {

constexpr auto kFormattedMeeting =
    "'body':{'contentType':'html','content':'<p><b>One</b></p><p>Two</p>'}, 'categories':['Project','#QC103'],"
    "'isOrganizer':true, 'responseStatus':{'response':'organizer'}, 'attendees':["
    " {'type':'optional','emailAddress':{'name':'Bo','address':'bo@example.org'}},"
    " {'type':'resource','emailAddress':{'name':'Room','address':'room@example.org'}}]";

constexpr auto kInvitation = "'responseStatus':{'response':'notResponded'},"
                             "'organizer':{'emailAddress':{'address':'boss@example.org'}},"
                             "'attendees':[{'emailAddress':{'address':'ann@example.org'}}]";

class SendTest : public MicrosoftFixture
{
protected:
    SendTest() { ApplicationSettings::Instance().ShowUnansweredInvites.Set(true); }

    static IAppointmentFields NewAppointment(const QString& subject)
    {
        return {{.Subject = subject, .StartDateTime = At("2023-08-21 12:00"), .EndDateTime = At("2023-08-21 13:00")}};
    }

    void Rename(const char* start, const QString& subject)
    {
        IAppointment appointment = StartingAt(start);
        appointment.Subject = subject;
        Save(appointment);
    }

    void Delete(const char* start) { GetModel().DeleteAppointment(StartingAt(start).UniqueModelID); }
    void Answer(const char* start, RsvpType answer)
    {
        GetModel().SetAppointmentStatus(StartingAt(start).UniqueModelID, answer);
    }
};
IN_BOTH_DIALECTS(SendTest);

TEST_P(SendTest, ANewAppointmentGoesOutInTheDevicesZone)
{
    Start();
    IAppointmentFields fields = NewAppointment("Lunch \"al fresco\"");
    fields.Description = "Bring bread";
    fields.ReminderMinutesBeforeStart = 15;
    fields.AppointmentCategoryID = 105;
    fields.Invitees = {{"Bo", "bo@example.org"}};
    Add(fields);

    EXPECT_EQ(SentWith("POST /me/calendars/AQMk+1=/events"),
              Json(R"({'subject':'Lunch \"al fresco\"', 'categories':['#QC105'], 'location':{'displayName':''},
                  'body':{'contentType':'text','content':'Bring bread'}, 'isAllDay':false, 'isOrganizer':false,
                  'start':{'dateTime':'2023-08-21T12:00:00','timeZone':'W. Europe Standard Time'},
                  'end':{'dateTime':'2023-08-21T13:00:00','timeZone':'W. Europe Standard Time'},
                  'reminderMinutesBeforeStart':15, 'isReminderOn':true,
                  'attendees':[{'emailAddress':{'address':'bo@example.org','name':'Bo'}}]})"));
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Lunch \"al fresco\""));
    EXPECT_EQ(StartingAt("2023-08-21 12:00").SyncOperation, SyncOperation::None);
}

TEST_P(SendTest, AnEditLeavesFormattingAttendeesAndOtherCategoriesAlone)
{
    const QJsonObject before = Mailbox.Create("events", EventOn(21, "a/b+c", kFormattedMeeting));
    Start();
    IAppointment meeting = StartingAt("2023-08-21 12:00");
    ASSERT_TRUE(meeting.Description.contains("\r\n"));
    meeting.Description.remove('\r');
    meeting.StartDateTime = At("2023-08-21 11:00");
    meeting.AppointmentCategoryID = 105;
    std::ranges::reverse(meeting.Invitees);
    Save(meeting);

    EXPECT_EQ(SentWith("PATCH /me/events/a%2Fb+c")["categories"].toArray(), QJsonArray({"Project", "#QC105"}));
    const QJsonObject after = Mailbox.Get("a/b+c");
    EXPECT_EQ(after["body"], before["body"]);
    EXPECT_EQ(after["attendees"], before["attendees"]);
    EXPECT_THAT(Shown(), ElementsAre("21 11:00 a/b+c"));
}

TEST_P(SendTest, ChangedInviteesKeepTheirKindAndClearedValuesGoOut)
{
    Mailbox.Create("events", EventOn(21, "Plan", kFormattedMeeting));
    Start();
    IAppointment meeting = StartingAt("2023-08-21 12:00");
    meeting.Invitees.back() = {"Cy", "cy@example.org"};
    meeting.Description.clear();
    meeting.AppointmentCategoryID.reset();
    Save(meeting);

    const QJsonObject patch = SentWith("PATCH");
    EXPECT_EQ(patch["attendees"].toArray(),
              QJsonArray({Json("{'type':'optional','emailAddress':{'name':'Bo','address':'bo@example.org'}}"),
                          Json("{'emailAddress':{'name':'Cy','address':'cy@example.org'}}")}));
    EXPECT_EQ(patch["body"], Json("{'contentType':'text','content':''}"));
    EXPECT_EQ(patch["categories"].toArray(), QJsonArray{"Project"});

    meeting.Invitees.clear();
    Save(meeting);
    EXPECT_EQ(SentWith("PATCH")["attendees"], QJsonArray());
}

TEST_P(SendTest, AcceptingReadsTheEventAgainAndDecliningDoesNot)
{
    Mailbox.Create("events", EventOn(21, "Review", QString(kInvitation) + ",'responseRequested':false"));
    Mailbox.Create("events", EventOn(22, "Retro", kInvitation));
    Start();
    EXPECT_EQ(StartingAt("2023-08-21 12:00").Enabled, AppointmentSupportedType::Respond);

    Answer("2023-08-21 12:00", RsvpType::Accept);
    Sync();
    auto requests = Service.TakeRequests("/me/events");
    ASSERT_THAT(TargetsOf(requests), ElementsAre("POST /me/events/Review/accept", "GET /me/events/Review"));
    EXPECT_EQ(Service.BodyOf(requests[0]), Json("{'sendResponse':false}"));
    EXPECT_EQ(requests[1].Header("Prefer"), R"(outlook.timezone="W. Europe Standard Time")");
    EXPECT_EQ(StartingAt("2023-08-21 12:00").RsvpStatus, RsvpType::Accept);

    const UniqueModelID retro = StartingAt("2023-08-22 12:00").UniqueModelID;
    Answer("2023-08-22 12:00", RsvpType::Decline);
    Service.Answer("/calendarview", HttpResponse::Json("{}"));
    Sync();
    requests = Service.TakeRequests("/me/events");
    ASSERT_THAT(TargetsOf(requests), ElementsAre("POST /me/events/Retro/decline"));
    EXPECT_EQ(Service.BodyOf(requests[0]), Json("{'sendResponse':true}"));
    EXPECT_EQ(GetModel().GetAppointment(retro)->RsvpStatus, RsvpType::Decline);
}

TEST_P(SendTest, OneOccurrenceOfAnInvitationIsAnsweredAlone)
{
    Mailbox.Create("events", EventOn(21, "Standup", QString(kInvitation) + ',' + kThreeDays));
    Start();
    Answer("2023-08-22 12:00", RsvpType::Tentative);

    SentWith("POST /me/events/Standup.2/tentativelyaccept");
    EXPECT_EQ(StartingAt("2023-08-21 12:00").RsvpStatus, RsvpType::NotReplied);
    EXPECT_EQ(StartingAt("2023-08-22 12:00").RsvpStatus, RsvpType::Tentative);
}

TEST_P(SendTest, AnOccurrenceIsEditedAgainstWhatItsSeriesShows)
{
    Mailbox.Create("events", EventOn(21, "Class", QString(kFormattedMeeting) + ',' + kThreeDays));
    Start();
    for (const char* subject : {"Test", "Exam"}) {
        Rename("2023-08-22 12:00", subject);
        const QJsonObject patch = SentWith("PATCH /me/events/Class.2");
        EXPECT_FALSE(patch.contains("body") || patch.contains("attendees") || patch.contains("recurrence"));
        EXPECT_EQ(patch["categories"].toArray(), QJsonArray({"Project", "#QC103"}));
    }
    Delete("2023-08-23 12:00");
    SentWith("DELETE /me/events/Class.3");
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Class", "22 12:00 Exam"));
}

TEST_P(SendTest, AnExceptionWithoutItsOriginalStartCanBeEdited)
{
    Mailbox.Create("events", EventOn(21, "Class", kThreeDays));
    Mailbox.Put("events", EventOn(25, "Class.3", "'type':'exception', 'seriesMasterId':'Class'"));
    Start();
    Rename("2023-08-25 12:00", "Exam");
    EXPECT_EQ(SentWith("PATCH /me/events/Class.3")["subject"], "Exam");
}

TEST_P(SendTest, WhatIsAlreadyGoneCountsAsDeleted)
{
    Mailbox.Create("events", EventOn(21, "Class", kThreeDays));
    Mailbox.Create("events", EventOn(25, "Party"));
    Start();
    Delete("2023-08-22 12:00");
    Delete("2023-08-25 12:00");
    Service.Answer("DELETE", HttpResponse::Text("Not here", 404));

    Sync();
    EXPECT_EQ(Service.TakeRequests("DELETE").size(), 2);
    Sync();
    EXPECT_TRUE(Service.TakeRequests("DELETE").empty());
    EXPECT_FALSE(GetModel().GetAppointment({SeriesAt("2023-08-21 12:00").UniqueModelID.ID, At("2023-08-22 12:00")}));
}

TEST_P(SendTest, EditsOfOccurrencesWaitForTheInstancesOfANewOrMovedSeries)
{
    Start();
    IAppointmentFields fields = NewAppointment("Class");
    fields.RecurrenceType = RecurrenceType::Series;
    fields.RecurrenceInfo.emplace(RecurrencePatternDaily(1, {{.ByNumber = 3}}));
    Add(fields);
    Rename("2023-08-22 12:00", "Exam");
    EXPECT_EQ(ErrorsOf(TrySync()).size(), 1);
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Class", "22 12:00 Exam", "23 12:00 Class"));

    IAppointment series = SeriesAt("2023-08-21 12:00");
    series.StartDateTime = At("2023-08-21 09:00");
    Save(series);
    Rename("2023-08-23 09:00", "Resit");
    EXPECT_EQ(ErrorsOf(TrySync()).size(), 1);
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 09:00 Class", "22 09:00 Class", "23 09:00 Resit"));
}

TEST_P(SendTest, AChoiceAmongSomeWeekdaysShowsAndGoesBackAsItCame)
{
    // The last of Monday, Tuesday or Friday in each month; the stand-in lists its instances on the days that follow.
    Mailbox.Create("events", EventOn(29, "Rota",
                                     "'type':'seriesMaster', 'recurrence':{'pattern':{'type':'relativeMonthly',"
                                     " 'interval':1, 'index':'last', 'daysOfWeek':['monday','tuesday','friday']},"
                                     " 'range':{'type':'numbered','numberOfOccurrences':3}}"));
    Start();
    EXPECT_THAT(Shown(), ElementsAre("29 12:00 Rota", "30 12:00 Rota", "31 12:00 Rota"));

    IAppointment series = SeriesAt("2023-08-29 12:00");
    EXPECT_FALSE(series.RecurrenceInfo->RecurrenceSupported);
    series.Subject = "Duty";
    Save(series);
    const QJsonObject recurrence = SentWith("PATCH")["recurrence"].toObject();
    const QJsonObject pattern = recurrence["pattern"].toObject();
    EXPECT_EQ(pattern["type"].toString().toLower(), "relativemonthly");
    EXPECT_EQ(pattern["index"].toString().toLower(), "last");
    EXPECT_EQ(pattern["interval"], 1);
    EXPECT_EQ(pattern["daysOfWeek"].toVariant().toStringList().join(',').toLower(), "monday,tuesday,friday");
    EXPECT_EQ(recurrence["range"]["numberOfOccurrences"], 3);
    EXPECT_THAT(Shown(), ElementsAre("29 12:00 Duty", "30 12:00 Duty", "31 12:00 Duty"));
}

TEST_P(SendTest, ASeriesCanStopRepeating)
{
    Mailbox.Create("events", EventOn(21, "Class", kThreeDays));
    Start();
    IAppointment series = SeriesAt("2023-08-21 12:00");
    series.RecurrenceType = RecurrenceType::None;
    series.RecurrenceInfo.reset();
    Save(series);

    EXPECT_TRUE(SentWith("PATCH")["recurrence"].isNull());
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Class"));
}

} // namespace
} // namespace Brevant

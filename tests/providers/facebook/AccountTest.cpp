#include "FacebookFixture.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "providers/facebook/CachedFacebookContact.h"

namespace Brevant {
namespace {

using AccountTest = FacebookFixture;

int UsageEventsNamed(const TemporaryHome& home, const char* name)
{
    return int(std::ranges::count(home.UsageEvents(), name, &Report::Name));
}

TEST_F(AccountTest, ShowsTheEventsReadOnlyInOneCalendar)
{
    Put("attending", "e1", 20, "'place':{'name':'Paradiso','location':{'city':'Amsterdam','latitude':52.36}}");
    Connect();
    Sync();

    const std::vector<ICalendar> calendars = Account().GetCalendars();
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(calendars[0].Name, "Events calendar");
    EXPECT_FALSE(calendars[0].IsAddAllowed);
    EXPECT_EQ(int(calendars[0].Supported), 21215);
    EXPECT_FALSE(Account().SupportedFeatures().BirthdaysFromContacts);

    const IAppointment event = StartingAt("2024-05-20 19:00");
    EXPECT_EQ(event.Subject, "e1");
    EXPECT_EQ(event.EndDateTime, At("2024-05-20 21:00"));
    EXPECT_EQ(event.Location, "Paradiso");
    EXPECT_EQ(event.Url, Service.Url("/web/events/e1"));
    EXPECT_TRUE(event.IsMeeting);
    EXPECT_FALSE(event.IsUserOrganizer);
    EXPECT_EQ(event.RsvpStatus, RsvpType::Accept);
    EXPECT_EQ(event.Enabled, AppointmentSupportedType::RespondByUrl);
    EXPECT_EQ(event.ReadOnlyReason, Localizer::GetString("ReadOnlyReasonFacebookEvent"));
    EXPECT_EQ(UsageEventsNamed(Home, "FacebookHasData"), 1);
}

TEST_F(AccountTest, MapsTimesAndAnswers)
{
    ApplicationSettings::Instance().ShowUnansweredInvites.Set(true);
    Put("attending", "no end", 20, "'end_time':null");
    Put("maybe", "whole day", 21, "'start_time':'2024-05-21T00:00:00+0200', 'end_time':'2024-05-22T00:00:00+0200'");
    Put("created", "in utc", 22, "'start_time':'2024-05-22T08:00:00+0000', 'end_time':'2024-05-22T22:00:00+0000'");
    Put("not_replied", "free text", 23, "'location':'Dam square', 'owner':{'id':'7','name':'Bo'}");
    Put("declined", "declined", 24);
    Connect();
    Sync();

    EXPECT_THAT(Shown(), ElementsAre("2024-05-20 19:00 no end", "2024-05-21 00:00 whole day", "2024-05-22 10:00 in utc",
                                     "2024-05-23 19:00 free text"));
    EXPECT_EQ(StartingAt("2024-05-20 19:00").EndDateTime, At("2024-05-20 23:00"));
    EXPECT_TRUE(StartingAt("2024-05-21 00:00").IsAllDay);
    EXPECT_FALSE(StartingAt("2024-05-22 10:00").IsAllDay);

    const std::pair<const char*, RsvpType> answers[] = {
        {"2024-05-20 19:00", RsvpType::Accept},
        {"2024-05-21 00:00", RsvpType::Tentative},
        {"2024-05-22 10:00", RsvpType::None},
        {"2024-05-23 19:00", RsvpType::NotReplied},
    };
    for (const auto& [start, answer] : answers)
        EXPECT_EQ(StartingAt(start).RsvpStatus, answer) << start;
    const std::vector<IInviteData> declined = GetModel().GetInvitesDeclined();
    ASSERT_EQ(declined.size(), 1);
    EXPECT_EQ(declined[0].Subject, "declined");

    const IAppointment freeText = StartingAt("2024-05-23 19:00");
    EXPECT_EQ(freeText.Location, "Dam square");
    EXPECT_EQ(freeText.Organizer.value_or(MeetingPerson()).DisplayName, "Bo");
}

TEST_F(AccountTest, AnEventOnSeveralDatesIsASeriesOfThem)
{
    Put("attending", "course", 20,
        "'event_times':[{'id':'t1','start_time':'2024-05-20T19:00:00+0200','end_time':'2024-05-20T20:00:00+0200'},"
        "               {'id':'t2','start_time':'2024-05-27T19:00:00+0200'},"
        "               {'id':'t3','start_time':'2024-06-03T19:00:00+0200','end_time':'2024-06-03T20:00:00+0200'}]");
    Connect();
    Sync();

    EXPECT_THAT(Shown(), ElementsAre("2024-05-20 19:00 course", "2024-05-27 19:00 course", "2024-06-03 19:00 course"));
    EXPECT_EQ(StartingAt("2024-05-27 19:00").EndDateTime, At("2024-05-27 23:00"));
    const IAppointment series = SeriesAt("2024-06-03 19:00");
    EXPECT_EQ(series.RecurrenceType, RecurrenceType::Series);
    ASSERT_TRUE(series.RecurrenceInfo);
    EXPECT_FALSE(series.RecurrenceInfo->RecurrenceSupported);
    EXPECT_EQ(series.RecurrenceInfo->RecurrenceDescription, Localizer::GetString("EventScheduledXTimes", 3));
    EXPECT_EQ(StartingAt("2024-05-27 19:00").Enabled, AppointmentSupportedType::None);
}

TEST_F(AccountTest, AChangedAnswerIsAChangeAndTheLastAnswerReadHolds)
{
    Put("maybe", "party", 20);
    Put("attending", "mine", 21);
    Put("created", "mine", 21);
    Connect();
    Sync();
    EXPECT_EQ(StartingAt("2024-05-20 19:00").RsvpStatus, RsvpType::Tentative);
    EXPECT_EQ(StartingAt("2024-05-21 19:00").RsvpStatus, RsvpType::None);

    const AllSyncResults unchanged = Sync();
    EXPECT_EQ(CountsOf(unchanged), "0,0,0");

    Service.Events["attending"] += Service.Events["maybe"].takeAt(0);
    const AllSyncResults changed = Sync();
    EXPECT_EQ(CountsOf(changed), "0,1,0");
    EXPECT_EQ(StartingAt("2024-05-20 19:00").RsvpStatus, RsvpType::Accept);
}

TEST_F(AccountTest, AVanishedEventGoesOnlyWhenItEndedWithinTheLastFiveMonths)
{
    Put("attending", "recent", 20, "'start_time':'2023-12-20T19:00:00+0100', 'end_time':'2023-12-20T21:00:00+0100'");
    Put("attending", "older", 20, "'start_time':'2023-12-10T19:00:00+0100', 'end_time':'2023-12-10T21:00:00+0100'");
    Put("attending", "ahead", 25);
    Connect();
    Sync();
    Service.Events.clear();
    Sync();

    EXPECT_THAT(Agenda("2023-12-01", "2024-07-01"), ElementsAre("2023-12-10 19:00 older"));
    EXPECT_EQ(UsageEventsNamed(Home, "FacebookNoData"), 1);
}

TEST_F(AccountTest, AStartUpSoonAfterTheLastReadReadsNothing)
{
    Connect();
    Sync();
    Service.TakeRequests();
    Time.Advance(TimeSpan::FromMinutes(14));

    EXPECT_EQ(GetModel().Sync({}, SyncParam(SyncReason::Startup)).value().AllSyncResultCode, AllSyncResultCode::Succes);
    EXPECT_THAT(Service.TakeRequests("/me/events/"), IsEmpty());
    EXPECT_THAT(Home.LogLines().filter("SYNC Facebook - Events calendar - SYNC SKIPPED Startup,2024-05-15 10:00:00,15"),
                testing::SizeIs(1));

    Sync();
    EXPECT_THAT(Service.TakeRequests("/me/events/"), testing::SizeIs(5));

    Time.Advance(TimeSpan::FromMinutes(16));
    GetModel().Sync({}, SyncParam(SyncReason::Startup));
    EXPECT_THAT(Service.TakeRequests("/me/events/"), testing::SizeIs(5));
}

TEST_F(AccountTest, RegistersTheAccountWithTheRelay)
{
    ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes.Set(0);
    ApplicationSettings::Instance().ApplicationID.Set(QUuid::createUuid().toString(QUuid::WithoutBraces));
    Home.SetDeploymentSetting("Relay/HostUrl", Service.Url());
    Connect();
    Sync();

    const auto registrations = Service.TakeRequests("/registrations/registersubscription");
    ASSERT_EQ(registrations.size(), 1);
    const QString body = registrations[0].Text();
    EXPECT_TRUE(body.startsWith(R"({"AccountType":3,"AccountID":"10001")")) << body.toStdString();
    EXPECT_FALSE(body.contains("CalendarID\":\"")) << body.toStdString();
}

TEST(FacebookContactTest, ReadsBirthdaysWithAndWithoutTheYear)
{
    TemporaryHome home;
    home.SetDeploymentSetting("Facebook/WebUrl", "https://facebook.example");
    const IContact leap = Facebook::ToContact({.uid = 4, .name = "Zoe", .birthday_date = "02/29"});
    EXPECT_EQ(leap, (IContact{.DisplayName = "Zoe",
                              .HasBirthDate = true,
                              .BirthDateMonth = 2,
                              .BirthDateDay = 29,
                              .PersonalWebsiteUrl = "https://facebook.example/4"}));
    EXPECT_EQ(Facebook::ToContact({.uid = 5, .birthday_date = "12/31/1980"}).BirthDateYear, 1980);
    EXPECT_FALSE(Facebook::ToContact({.uid = 6}).HasBirthDate);
}

} // namespace
} // namespace Brevant

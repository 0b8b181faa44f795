#include "accounts/calendar/AccountFixture.h"

namespace Brevant {
namespace {

using AppointmentEditsTest = AccountFixture;

MemoryEvent Invitation(IAppointmentFields fields)
{
    fields.IsMeeting = true;
    fields.Organizer = MeetingPerson{.EmailAddress = "boss@example.org"};
    fields.RsvpStatus = RsvpType::Tentative;
    return {fields};
}

TEST_F(AppointmentEditsTest, EveryValueOfAnUnsentAppointmentSurvivesARestart)
{
    IAppointmentFields fields =
        Series("Tea <&> \x01 🍵", "2024-03-18 16:00", RecurrencePatternAbsoluteMonthly(1, {}, 18));
    fields.Location = " Garden ";
    fields.Description = "One\r\nTwo";
    fields.ReminderMinutesBeforeStart = 0;
    fields.IsMeeting = fields.IsUserOrganizer = true;
    fields.Organizer = MeetingPerson{"Anna", "anna@example.org", RsvpType::Accept};
    fields.Invitees = {{"", "bert@example.org", RsvpType::NotReplied}};
    fields.MeetingUrl = "https://example.org/call";
    fields.Url = "https://example.org/tea";
    fields.AppointmentCategoryID = 103;

    const UniqueModelID id = Add(fields);

    // The provider asks for exact dates.
    fields.RecurrenceInfo->Pattern->OnlyExactDates = true;
    const IAppointment stored = Reload()->GetAppointmentByModelId(id).value();
    EXPECT_EQ(static_cast<const IAppointmentFields&>(stored), fields);
    EXPECT_EQ(stored.SyncOperation, SyncOperation::ToBeAdded);
    EXPECT_EQ(Items().front().CategoryID, 103);
}

TEST_F(AppointmentEditsTest, TheRowHoldsTheStoredForm)
{
    MemoryEvent series = Invitation(Series("Review", "2024-03-18 09:00", RecurrencePatternDaily(1, {})));
    series.Id = "review";
    const UniqueModelID id = Receive(series);
    Account->SetAppointmentStatus(Occurrence(id, "2024-03-19 09:00"), {}, RsvpType::Accept);
    Sync();
    Account->SetAppointmentStatus(Occurrence(id, "2024-03-20 09:00"), {}, RsvpType::Decline);

    const AppointmentItemEntity row = UnitOfWork("Test").AppointmentItems.Get(id.ID);
    EXPECT_EQ(row.ProviderItemID, "review");
    EXPECT_EQ(row.EndDateTime, DateTime::MaxValue());
    EXPECT_EQ(row.SyncOperation, SyncOperation::None);
    EXPECT_EQ(row.ToBeModifiedOrDeletedOccurencesCount, 1);
    EXPECT_EQ(row.OrganizerName, "boss@example.org");
    EXPECT_EQ(row.RsvpStatus, RsvpType::Tentative);
    for (const char* part : {
             R"(<MemoryAppointmentDbData xmlns:xsd=)",
             R"(<ProviderItem xmlns="http://schemas.microsoft.com/exchange/services/2006/types"><Id>review</Id>)",
             R"(<ToBeModifiedOrDeletedOccurences><CachedAppointmentOccurrenceFields><Subject>Review</Subject>)"
             R"(<StartDateTime>2024-03-20T09:00:00+01:00</StartDateTime>)",
             R"(<AppointmentCategoryID xsi:nil="true" /><RsvpStatus>Decline</RsvpStatus><OriginalStartDateTime>)"
             R"(2024-03-20T09:00:00+01:00</OriginalStartDateTime><SyncOperation>ToBeUpdated</SyncOperation>)",
             R"(<ModifiedOrDeletedOccurences><Event><Id />)",
         })
        EXPECT_THAT(row.ProviderDATA.toStdString(), testing::HasSubstr(part));
}

TEST_F(AppointmentEditsTest, AMoveRedrawsTheOldAndTheNewDay)
{
    const UniqueModelID id = Add(Appointment("Lunch", "2024-03-18 12:00"));
    const UpdateRange range = Account->UpdateAppointment(id, Appointment("Lunch", "2024-03-20 12:00"));

    EXPECT_THAT(Shown(), ElementsAre("03-20 12:00 Lunch"));
    EXPECT_TRUE(range.IsUpdated(At("2024-03-18"), At("2024-03-19")));
    EXPECT_TRUE(range.IsUpdated(At("2024-03-20"), At("2024-03-21")));
    EXPECT_FALSE(range.IsUpdated(At("2024-03-21"), At("2024-03-22")));
}

TEST_F(AppointmentEditsTest, AnsweringOneOccurrenceLeavesItWhereItIs)
{
    const UniqueModelID id = Receive(Invitation(ThreeDays()));
    const UniqueModelID second = Occurrence(id, "2024-03-19 09:00");

    Account->SetAppointmentStatus(second, Get(id), RsvpType::Accept);

    EXPECT_EQ(Get(second).RsvpStatus, RsvpType::Accept);
    EXPECT_EQ(Get(second).Enabled, AppointmentSupportedType::Respond);
    EXPECT_EQ(Get(id).RsvpStatus, RsvpType::Tentative);
    EXPECT_THAT(Shown(), ElementsAre("03-18 09:00 Class", "03-19 09:00 Class", "03-20 09:00 Class"));
}

TEST_F(AppointmentEditsTest, WhatIsNotAllowedIsRefusedAndChangesNothing)
{
    const UniqueModelID invitation = Receive(Invitation(ThreeDays()));
    const UniqueModelID second = Occurrence(invitation, "2024-03-19 09:00");
    IAppointmentFields patternWithoutSeries = ThreeDays();
    patternWithoutSeries.RecurrenceType = RecurrenceType::None;

    EXPECT_THAT([&] { Add(patternWithoutSeries); }, ThrowsWith("RecurrenceInfo only valid for Series"));
    EXPECT_THAT([&] { Account->DeleteAppointment(invitation); }, ThrowsWith("No delete of appointment allowed"));
    EXPECT_THAT([&] { Account->DeleteAppointment(second); }, ThrowsWith("No delete of appointment occurence allowed"));
    for (const UniqueModelID& unknown : {UniqueModelID::New(), Occurrence(invitation, "2024-03-19 09:30")})
        EXPECT_THAT([&] { Account->UpdateAppointment(unknown, {}); }, ThrowsWith("Appointment unknown by modelId"));
    // An invitation takes its answer and nothing else, which is all that would be sent.
    EXPECT_THAT([&] { Rename(invitation, "Mine"); }, ThrowsWith("No edit of appointment allowed"));
    EXPECT_THAT([&] { Rename(second, "Mine"); }, ThrowsWith("No edit of appointment occurrence allowed"));
    EXPECT_THAT(Shown(), ElementsAre("03-18 09:00 Class", "03-19 09:00 Class", "03-20 09:00 Class"));

    Service->Calendars[0].IsWritable = false;
    Sync();
    EXPECT_THAT([&] { Add(ThreeDays()); }, ThrowsWith("No Add allowed in calendar"));
    EXPECT_THAT([&] { Rename(invitation, "Mine"); }, ThrowsWith("No edit of appointment allowed"));
    EXPECT_THAT([&] { Rename(second, "Mine"); }, ThrowsWith("No edit of appointment occurrence allowed"));
    EXPECT_EQ(Get(invitation).ReadOnlyReason, "This calendar is read-only.");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AppointmentEditsTest, AMissingOccurrenceIsReportedWithoutPersonalValues)
{
    const UniqueModelID id = Receive({ThreeDays()});
    Rename(Occurrence(id, "2024-03-19 09:00"), "Private matter");

    EXPECT_FALSE(Account->GetCalendarItem(Occurrence(id, "2024-03-25 09:00")));

    const Report report = Home.ErrorReports().at(0);
    EXPECT_EQ(report.Name, "Item not found in expanding recurrence");
    EXPECT_TRUE(report.Details.contains("RecurrencePatternDaily")) << report.Details.toStdString();
    EXPECT_FALSE(report.Details.contains(QRegularExpression("Class|Private matter")));
}

} // namespace
} // namespace Brevant

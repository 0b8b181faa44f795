#include "CalDavFixture.h"

namespace Brevant {
namespace {

using testing::Contains;

/// Xandikos, whose principal gives an address of the user that is not the user's login.
struct XandikosOfRobert : Xandikos
{
    XandikosOfRobert() : Xandikos("Robert Doe <robert.doe@example.com>") {}
};

struct Meetings : CalDavFixture<XandikosOfRobert>
{
    void ConnectAs(const QString& login)
    {
        AccountSecurityInfo info = Credentials();
        info.UserName = login;
        device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), info);
        device.Sync();
    }

    QStringList Stored(const QString& name) const { return LinesOf(server.Get(PathOf(name))); }
};

TEST_F(Meetings, KnowsTheUserByTheAddressesOfThePrincipal)
{
    Put("own", "DTSTART:20240305T090000Z\nDTEND:20240305T100000Z\nSUMMARY:Own\n"
               "ORGANIZER:mailto:Robert.Doe@Example.com\nATTENDEE:mailto:ann@example.org");
    Put("draft", "DTSTART:20240306T090000Z\nDTEND:20240306T100000Z\nSUMMARY:Draft\nATTENDEE:mailto:ann@example.org");
    Put("invitation", "DTSTART:20240307T090000Z\nDTEND:20240307T100000Z\nSUMMARY:Invitation\n"
                      "ORGANIZER:mailto:ann@example.org\n"
                      "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:robert.doe@example.com\n"
                      "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:cleo@example.org");
    ConnectAs("bob");
    device.Restart();

    for (const char* start : {"2024-03-05 10:00", "2024-03-06 10:00"}) {
        const IAppointment meeting = device.StartingAt(start);
        EXPECT_TRUE(meeting.IsUserOrganizer) << start;
        EXPECT_TRUE(IsSet(meeting.Enabled, AppointmentSupportedType::Edit)) << start;
        device.Save(Renamed(meeting, meeting.Subject + " renamed"));
    }
    const IAppointment invitation = device.StartingAt("2024-03-07 10:00");
    EXPECT_EQ(invitation.Enabled, AppointmentSupportedType::Respond);
    device.GetModel().SetAppointmentStatus(invitation.UniqueModelID, RsvpType::Accept);
    device.Sync();

    EXPECT_THAT(Stored("own"), Contains("SUMMARY:Own renamed"));
    // The draft now names its organiser, by the address that the server knows, not by the login.
    EXPECT_THAT(Stored("draft"), Contains("SUMMARY:Draft renamed"));
    EXPECT_THAT(Stored("draft"), Contains("ORGANIZER:mailto:robert.doe@example.com"));
    EXPECT_THAT(Stored("invitation"), Contains("ATTENDEE;PARTSTAT=ACCEPTED:mailto:robert.doe@example.com"));
    EXPECT_THAT(Stored("invitation"), Contains("ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:cleo@example.org"));
}

TEST_F(Meetings, ShowsAnInvitationToOneOccurrenceAndSendsTheAnswer)
{
    // What a server files for an attendee invited to one occurrence of a series kept elsewhere.
    Put("lone", "RECURRENCE-ID:20240312T090000Z\nDTSTART:20240312T100000Z\nDTEND:20240312T110000Z\nSUMMARY:Review\n"
                "ORGANIZER:mailto:ann@example.org\nATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:robert.doe@example.com");
    Put("own", "RECURRENCE-ID:20240314T090000Z\nDTSTART:20240314T090000Z\nDTEND:20240314T100000Z\nSUMMARY:Own");
    ConnectAs("bob");
    EXPECT_THAT(March(), testing::ElementsAre("2024-03-12 11:00 Review", "2024-03-14 10:00 Own"));
    const AppointmentSupportedType own = device.StartingAt("2024-03-14 10:00").Enabled;
    EXPECT_TRUE(IsSet(own, AppointmentSupportedType::Edit));
    EXPECT_FALSE(IsSet(own, AppointmentSupportedType::RecurrencePattern)) << "it cannot become a series of its own";

    const IAppointment invitation = device.StartingAt("2024-03-12 11:00");
    EXPECT_EQ(invitation.RecurrenceType, RecurrenceType::None);
    EXPECT_EQ(invitation.Enabled, AppointmentSupportedType::Respond);
    EXPECT_EQ(invitation.RsvpStatus, RsvpType::NotReplied);

    device.GetModel().SetAppointmentStatus(invitation.UniqueModelID, RsvpType::Accept);
    device.Sync();
    const QStringList stored = Stored("lone");
    EXPECT_THAT(stored, Contains("ATTENDEE;PARTSTAT=ACCEPTED:mailto:robert.doe@example.com"));
    EXPECT_THAT(stored, Contains("RECURRENCE-ID:20240312T090000Z"));
    EXPECT_EQ(stored.count("BEGIN:VEVENT"), 1);
    EXPECT_EQ(device.StartingAt("2024-03-12 11:00").RsvpStatus, RsvpType::Accept);
}

TEST_F(Meetings, TellsThatOfSeveralOccurrencesWithoutTheirSeriesOnlyTheFirstIsShown)
{
    const QString invited = "SUMMARY:Review\nORGANIZER:mailto:ann@example.org\n"
                            "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:robert.doe@example.com";
    Put("pair", "RECURRENCE-ID:20240312T090000Z\nDTSTART:20240312T090000Z\nDTEND:20240312T100000Z\n" + invited +
                    "\nEND:VEVENT\nBEGIN:VEVENT\nUID:pair\nDTSTAMP:20240101T000000Z\n"
                    "RECURRENCE-ID:20240319T090000Z\nDTSTART:20240319T090000Z\nDTEND:20240319T100000Z\n" +
                    invited);
    AccountSecurityInfo info = Credentials();
    info.UserName = "bob";
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), info);

    QStringList told;
    for (const SyncResultError& message : device.Sync().AllMessages())
        told += message.ErrorMessage;
    EXPECT_THAT(told, testing::ElementsAre("The server holds 2 occurrences of \"Review\" without their series. Only "
                                           "the first is shown here, and only it can be answered or changed."));
    EXPECT_THAT(March(), testing::ElementsAre("2024-03-12 10:00 Review"));
    EXPECT_EQ(device.StartingAt("2024-03-12 10:00").Enabled, AppointmentSupportedType::Respond);
    EXPECT_TRUE(device.Sync().AllMessages().empty()) << "told once";
}

} // namespace
} // namespace Brevant

/*
 * Changes appointments locally, synchronises, and checks what the Exchange provider sent to a fake
 * service and what the model holds afterwards. A test usually puts items into Service, calls Start
 * to bring them in, edits through the model and then synchronises with SentWith, Sync or TrySync.
 * Service is the shared state: it holds the server's items, records requests until TakeRequests
 * removes them, and answers with an error when its Fail hook gives one. Expected times on the wire
 * are in UTC, two hours behind the local times used for the model.
 */
#include "ExchangeFixture.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "store/UnitOfWork.h"

namespace Brevant {
namespace {

class SendTest : public ExchangeFixture
{
protected:
    // The settings are a singleton, so the value is set again for each test. The invitation test
    // has to find appointments that are still NotReplied.
    SendTest() { ApplicationSettings::Instance().ShowUnansweredInvites.Set(true); }

    static IAppointmentFields NewAppointment(const QString& subject)
    {
        return {{.Subject = subject, .StartDateTime = At("2023-08-21 12:00"), .EndDateTime = At("2023-08-21 13:00")}};
    }

    // Looks the appointment up by its start, so appointments to be answered need different starts.
    // This changes the model; the answer goes out with the next synchronisation.
    void Answer(const char* start, RsvpType answer)
    {
        GetModel().SetAppointmentStatus(StartingAt(start).UniqueModelID, answer);
    }

    /// Synchronises and gives the one request of that operation.
    SentRequest SentWith(const QString& operation)
    {
        Sync();
        auto requests = Service.TakeRequests(operation);
        // An EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
        // value. The empty request returned below keeps a failed count from calling front() on an
        // empty list.
        EXPECT_EQ(requests.size(), 1) << operation.toStdString();
        return requests.empty() ? SentRequest{} : requests.front();
    }

    /// The paths that an update sets and deletes.
    static QStringList Changed(const SentRequest& update) { return update.Attributes("FieldURI", "FieldURI"); }

    // Five occurrences, from Monday 21 to Friday 25 August, each at 09:00 local time. Their
    // instance indexes are 1 to 5, so 22 August is 2.
    static constexpr auto kDailyFromMonday =
        "<Subject>Standup</Subject><Start>2023-08-21T07:00:00Z</Start><End>2023-08-21T07:30:00Z</End>"
        "<CalendarItemType>RecurringMaster</CalendarItemType><Recurrence><DailyRecurrence><Interval>1</Interval>"
        "</DailyRecurrence><NumberedRecurrence><StartDate>2023-08-21</StartDate>"
        "<NumberOfOccurrences>5</NumberOfOccurrences></NumberedRecurrence></Recurrence>";
};

TEST_F(SendTest, ANewAppointmentNotifiesOnlyWhenItHasInvitees)
{
    Start();
    IAppointmentFields alone = NewAppointment("Alone");
    alone.ReminderMinutesBeforeStart = 15;
    alone.Description = "Bring bread";
    Add(alone);
    const SentRequest first = SentWith("CreateItem");
    EXPECT_EQ(first.Attributes("CreateItem", "SendMeetingInvitations"), QStringList{"SendToNone"});
    EXPECT_EQ(first.Attributes("DistinguishedFolderId", "Id"), QStringList{"calendar"});
    // EWS expects the Windows name of the time zone, not an IANA name such as Europe/Amsterdam.
    EXPECT_EQ(first.Attributes("MeetingTimeZone", "TimeZoneName"), QStringList{"W. Europe Standard Time"});
    EXPECT_EQ(first.Texts("Start"), QStringList{"2023-08-21T10:00:00Z"});
    EXPECT_EQ(first.Texts("ReminderMinutesBeforeStart"), QStringList{"15"});
    EXPECT_EQ(first.Count("RequiredAttendees"), 0);

    IAppointmentFields meeting = NewAppointment("Meeting");
    meeting.Invitees = {{"Bo", "bo@example.org"}};
    Add(meeting);
    const SentRequest second = SentWith("CreateItem");
    EXPECT_EQ(second.Attributes("CreateItem", "SendMeetingInvitations"), QStringList{"SendToAllAndSaveCopy"});
    EXPECT_EQ(second.Texts("EmailAddress"), QStringList{"bo@example.org"});
    EXPECT_EQ(second.Texts("MailboxType"), QStringList{"Mailbox"});

    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Alone", "21 12:00 Meeting"));
    EXPECT_EQ(StartingAt("2023-08-21 12:00").SyncOperation, SyncOperation::None);
    // Two items on the server after two synchronisations: the first appointment was not created
    // again by the second one.
    EXPECT_EQ(Service.Ids().size(), 2);
}

TEST_F(SendTest, AnAppointmentAddedLongAgoIsStillAnsweredWith)
{
    Start();
    Add({{.Subject = "Old", .StartDateTime = At("2022-12-01 12:00"), .EndDateTime = At("2022-12-01 13:00")}});
    Sync();
    // Before the history window, but the appointment must learn its id.
    EXPECT_EQ(Service.TakeRequests("GetItem").size(), 1);
    // Read from the store and not from the model's view, since what matters is that the row has
    // the server's id and nothing left to send. Without the id, later changes could not name the
    // item.
    const auto rows = UnitOfWork("Test").AppointmentItems.GetAll();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].SyncOperation, SyncOperation::None);
    EXPECT_EQ(rows[0].ProviderItemID, Service.Ids().at(0));
}

TEST_F(SendTest, AMoveLeavesTheBodyAlone)
{
    // The body is received as text; sent back unchanged, it would replace the formatted one.
    const QString id = Service.Put(Single("Plan", 21, "<Body BodyType=\"Text\">One\nTwo</Body>"));
    Start();
    IAppointment plan = StartingAt("2023-08-21 12:00");
    plan.StartDateTime = At("2023-08-21 11:00");
    Save(plan);
    const SentRequest move = SentWith("UpdateItem");
    // A fixed group of fields goes along with a move, even those that did not change, such as the
    // subject. The body is the exception and is sent when it was edited, as the second half of the
    // test shows.
    EXPECT_THAT(Changed(move),
                ElementsAre("calendar:Start", "calendar:End", "calendar:MeetingTimeZone", "calendar:IsAllDayEvent",
                            "item:Subject", "calendar:Location", "item:ReminderIsSet"));
    EXPECT_EQ(move.Texts("ReminderIsSet"), QStringList{"false"});
    EXPECT_EQ(move.Attributes("UpdateItem", "ConflictResolution"), QStringList{"AlwaysOverwrite"});
    EXPECT_EQ(move.Attributes("UpdateItem", "MessageDisposition"), QStringList{"SendOnly"});
    EXPECT_EQ(move.Attributes("UpdateItem", "SendMeetingInvitationsOrCancellations"), QStringList{"SendToNone"});
    // The change key that came with the received item is sent back with its id.
    EXPECT_EQ(move.Attributes("ItemId", "ChangeKey"), QStringList{"ck1"});
    EXPECT_THAT(Shown(), ElementsAre("21 11:00 Plan"));

    // Fetched again under its new start, so that the second edit builds on what the
    // synchronisation left behind.
    plan = StartingAt("2023-08-21 11:00");
    plan.Description = "Three";
    Save(plan);
    const SentRequest edit = SentWith("UpdateItem");
    EXPECT_TRUE(Changed(edit).contains("item:Body"));
    EXPECT_THAT(Service.ItemXml(id).toStdString(), testing::HasSubstr(">Three</Body>"));
}

TEST_F(SendTest, InviteesKeepTheirListAndTheLastOneCanBeRemoved)
{
    // Organised by the user, with one required and one optional attendee.
    Service.Put(
        Single("Review", 21,
               "<IsMeeting>true</IsMeeting><MyResponseType>Organizer</MyResponseType>"
               "<RequiredAttendees><Attendee><Mailbox><Name>Bo</Name><EmailAddress>bo@example.org</EmailAddress>"
               "</Mailbox></Attendee></RequiredAttendees><OptionalAttendees><Attendee><Mailbox><Name>Cy</Name>"
               "<EmailAddress>cy@example.org</EmailAddress></Mailbox></Attendee></OptionalAttendees>"));
    Start();
    IAppointment review = StartingAt("2023-08-21 12:00");
    ASSERT_EQ(review.Invitees.size(), 2);
    // Required attendees come first in the mapped list, so this removes Bo. Cy has to stay
    // optional, although the model's list holds both kinds together.
    review.Invitees.erase(review.Invitees.begin());
    review.Invitees.push_back({"Di", "di@example.org"});
    Save(review);

    const SentRequest edit = SentWith("UpdateItem");
    EXPECT_EQ(edit.Attributes("UpdateItem", "SendMeetingInvitationsOrCancellations"),
              QStringList{"SendToAllAndSaveCopy"});
    const QString body = edit.Body;
    // indexOf gives -1 for a missing element, so both lists are asserted to be present before
    // their positions are used.
    const auto required = body.indexOf("<RequiredAttendees");
    const auto optional = body.indexOf("<OptionalAttendees");
    ASSERT_GE(required, 0);
    ASSERT_GE(optional, 0);
    EXPECT_EQ(body.indexOf("di@example.org", required) < optional, required < optional);
    EXPECT_GT(body.indexOf("cy@example.org", optional), optional);

    review = StartingAt("2023-08-21 12:00");
    review.Invitees.clear();
    Save(review);
    const SentRequest removal = SentWith("UpdateItem");
    // Emptying the list is sent as deletions, one for each of the two attendee fields, and not as
    // empty lists. The notification setting stays the same although nobody is left in the
    // appointment.
    EXPECT_EQ(removal.Count("DeleteItemField"), 2);
    EXPECT_EQ(removal.Attributes("UpdateItem", "SendMeetingInvitationsOrCancellations"),
              QStringList{"SendToAllAndSaveCopy"});
    EXPECT_THAT(StartingAt("2023-08-21 12:00").Invitees, IsEmpty());
}

TEST_F(SendTest, InvalidRecipientsAreTriedOnceMoreWithoutNotifying)
{
    Service.Put(Single("Review", 21, "<IsMeeting>true</IsMeeting><MyResponseType>Organizer</MyResponseType>"));
    Start();
    // The hook is asked for each request: an error code makes that request fail, nullopt lets it
    // through. It fails both attempts here, so the retry without notifications does not succeed
    // either.
    Service.Fail = [](const SentRequest& request) -> std::optional<QString> {
        if (request.Operation == "UpdateItem")
            return "ErrorInvalidRecipients";
        return std::nullopt;
    };
    IAppointment review = StartingAt("2023-08-21 12:00");
    review.Invitees = {{"Nobody", "nobody@invalid"}};
    Save(review);
    const auto results = TrySync();
    const auto updates = Service.TakeRequests("UpdateItem");
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates[0].Attributes("UpdateItem", "SendMeetingInvitationsOrCancellations"),
              QStringList{"SendToAllAndSaveCopy"});
    EXPECT_EQ(updates[1].Attributes("UpdateItem", "SendMeetingInvitationsOrCancellations"), QStringList{"SendToNone"});
    EXPECT_THAT(ErrorsOf(results).join(' ').toStdString(), testing::HasSubstr("ErrorInvalidRecipients"));
    // The change stays marked for sending, so the edit is not lost when both attempts fail.
    EXPECT_EQ(StartingAt("2023-08-21 12:00").SyncOperation, SyncOperation::ToBeUpdated);
    // The retry is reported as a handled warning.
    QStringList reported;
    for (const Report& report : Home.ErrorReports())
        reported += report.Name;
    EXPECT_TRUE(reported.contains("Warning, invalid recipients, retrying...")) << reported.join(" | ").toStdString();
}

TEST_F(SendTest, DecliningSendsOnlyTheAnswerAndAcceptingAlsoTheReply)
{
    Service.Put(Invitation("Retro", 21));
    Service.Put(Invitation("Review", 22));
    Start();
    EXPECT_EQ(StartingAt("2023-08-21 12:00").RsvpStatus, RsvpType::NotReplied);

    Answer("2023-08-21 12:00", RsvpType::Decline);
    Sync();
    auto requests = Service.TakeRequests();
    QStringList sent = Service.Operations(requests);
    // These three calls belong to the synchronisation itself and say nothing about the answer, so
    // they are taken out before the order is compared.
    sent.removeAll("GetUserOofSettings");
    sent.removeAll("FindFolder");
    sent.removeAll("SyncFolderItems");
    EXPECT_THAT(sent, ElementsAre("GetItem", "CreateItem"));
    // The position is looked up in the complete list of operations, since the filtered one no
    // longer runs parallel to the requests.
    const SentRequest decline = requests.at(Service.Operations(requests).indexOf("CreateItem"));
    EXPECT_EQ(decline.Count("DeclineItem"), 1);
    EXPECT_EQ(decline.Texts("Sensitivity"), QStringList{"Private"});
    EXPECT_EQ(decline.Attributes("CreateItem", "MessageDisposition"), QStringList{"SendAndSaveCopy"});

    Answer("2023-08-22 12:00", RsvpType::Accept);
    Sync();
    requests = Service.TakeRequests();
    const QStringList operations = Service.Operations(requests);
    EXPECT_EQ(requests.at(operations.indexOf("CreateItem")).Count("AcceptItem"), 1);
    // Accepting needs a second request: after the AcceptItem, the response is also written to the
    // appointment itself, and no other field is touched. Declining had no UpdateItem.
    const SentRequest reply = requests.at(operations.indexOf("UpdateItem"));
    EXPECT_THAT(Changed(reply), ElementsAre("calendar:MyResponseType"));
    EXPECT_EQ(reply.Texts("MyResponseType"), QStringList{"Accept"});
    EXPECT_EQ(StartingAt("2023-08-22 12:00").RsvpStatus, RsvpType::Accept);
}

TEST_F(SendTest, DeletingWhatTheServerNoLongerHasIsNoError)
{
    const QString id = Service.Put(Single("Gone", 21));
    Start();
    // Removed on the server after the first synchronisation, so the model still shows the
    // appointment and the deletion names an id that no longer exists there.
    Service.Remove(id);
    GetModel().DeleteAppointment(StartingAt("2023-08-21 12:00").UniqueModelID);
    const SentRequest deletion = SentWith("DeleteItem");
    EXPECT_EQ(deletion.Attributes("DeleteItem", "DeleteType"), QStringList{"HardDelete"});
    EXPECT_EQ(deletion.Attributes("DeleteItem", "SendMeetingCancellations"), QStringList{"SendOnlyToAll"});
    EXPECT_THAT(Shown(), IsEmpty());
}

// An occurrence has no id of its own here; it is addressed by its number, counted from 1 at the
// start of the series. 22 August is 2 and 23 August stays 3 after the 22nd has been deleted.
TEST_F(SendTest, AnOccurrenceIsNamedByItsPlaceInTheSeries)
{
    Service.Put(kDailyFromMonday);
    Start();
    GetModel().DeleteAppointment(StartingAt("2023-08-22 09:00").UniqueModelID);
    EXPECT_EQ(SentWith("DeleteItem").Attributes("OccurrenceItemId", "InstanceIndex"), QStringList{"2"});

    // Deleted occurrences still count.
    GetModel().DeleteAppointment(StartingAt("2023-08-23 09:00").UniqueModelID);
    EXPECT_EQ(SentWith("DeleteItem").Attributes("OccurrenceItemId", "InstanceIndex"), QStringList{"3"});
    EXPECT_THAT(Shown(), ElementsAre("21 09:00 Standup", "24 09:00 Standup", "25 09:00 Standup"));

    // The new time must not affect the number: 24 August is the fourth occurrence by its original
    // place, although it now starts at 14:00. The restart shows that the move and both deletions
    // last beyond the running model.
    IAppointment fourth = StartingAt("2023-08-24 09:00");
    fourth.Subject = "Demo";
    fourth.StartDateTime = At("2023-08-24 14:00");
    fourth.EndDateTime = At("2023-08-24 14:30");
    Save(fourth);
    const SentRequest update = SentWith("UpdateItem");
    EXPECT_EQ(update.Attributes("OccurrenceItemId", "InstanceIndex"), QStringList{"4"});
    EXPECT_THAT(Changed(update), testing::Not(testing::Contains("calendar:Recurrence")));
    Restart();
    EXPECT_THAT(Shown(), ElementsAre("21 09:00 Standup", "24 14:00 Demo", "25 09:00 Standup"));
}

TEST_F(SendTest, AnOccurrenceThatTheSeriesNoLongerHasStaysPending)
{
    const QString id = Service.Put(kDailyFromMonday);
    Start();
    // The busy error keeps the deletion of the fifth occurrence waiting while the server's series
    // shrinks to three, 21 to 23 August. At the next attempt there is no valid index for 25
    // August.
    Service.Fail = [](const SentRequest& request) -> std::optional<QString> {
        if (request.Operation == "DeleteItem")
            return "ErrorServerBusy";
        return std::nullopt;
    };
    GetModel().DeleteAppointment(StartingAt("2023-08-25 09:00").UniqueModelID);
    // Meanwhile the series becomes shorter; the deletion could not be sent and comes first next time.
    Service.Change(id, "<Recurrence><DailyRecurrence><Interval>1</Interval></DailyRecurrence><NumberedRecurrence>"
                       "<StartDate>2023-08-21</StartDate><NumberOfOccurrences>3</NumberOfOccurrences>"
                       "</NumberedRecurrence></Recurrence>");
    TrySync();
    Service.Fail = nullptr;
    // Drops the requests of the failed attempt, so that the DeleteItem check at the end sees those
    // of the second synchronisation alone.
    Service.TakeRequests();

    const auto results = TrySync();
    // The user reads why; the report says where.
    const std::vector<SyncResultError> errors = results.AllErrors();
    ASSERT_EQ(errors.size(), 1);
    // The localized text goes to the user, while the technical one must stay out of the details
    // and appear as the name of an error report.
    EXPECT_EQ(errors[0].ErrorMessage, Localizer::GetString("OccurrenceNotInServerSeries"));
    EXPECT_FALSE(errors[0].Details.contains("Occurrenceindex"));
    const auto reports = Home.ErrorReports();
    EXPECT_TRUE(std::ranges::any_of(
        reports, [](const auto& report) { return report.Name == "Kan geen EWS Occurrenceindex bepalen"; }));
    EXPECT_THAT(Service.TakeRequests("DeleteItem"), IsEmpty());
    EXPECT_EQ(CountsOf(results), "0,0,0");
}

TEST_F(SendTest, NamesAreSearchedOncePerAddress)
{
    Start();
    // With a limit of 2 the result is Bo Lee and Bob: the second entry repeats an address, Printer
    // is not of type SMTP, and Boris comes after the limit. The limit has to count what is left
    // after filtering; applied to the raw list it would leave Bo Lee alone.
    Service.Resolutions = {{"Bo Lee", "bo@example.org", "SMTP"},
                           {"Bo (old)", "bo@example.org", "SMTP"},
                           {"Printer", "/o=Org/cn=printer", "EX"},
                           {"Bob", "bob@example.org", "SMTP"},
                           {"Boris", "boris@example.org", "SMTP"}};
    const auto found = Account().SearchMeetingContacts({}, "Bo", 2);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].DisplayName, "Bo Lee");
    EXPECT_EQ(found[1].EmailAddress, "bob@example.org");
    const auto search = Service.TakeRequests("ResolveNames").at(0);
    EXPECT_EQ(search.Attributes("ResolveNames", "SearchScope"), QStringList{"ContactsActiveDirectory"});
    EXPECT_EQ(search.Attributes("ResolveNames", "ReturnFullContactData"), QStringList{"false"});

    EXPECT_THAT(Account().SearchMeetingContacts({}, "", 5), IsEmpty());
    // The server reports a search without matches as an error, which must become an empty list and
    // not a failure.
    Service.Fail = [](const SentRequest&) -> std::optional<QString> { return "ErrorNameResolutionNoResults"; };
    EXPECT_THAT(Account().SearchMeetingContacts({}, "Zed", 5), IsEmpty());
}

} // namespace
} // namespace Brevant

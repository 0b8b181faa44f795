/*
 * Gives commands to the appointment editor without a window and checks the texts shown, whether
 * the editor stays open, and what the store or the service then holds. A test opens an
 * appointment, queues the user's answers in prompts, gives a command and calls Done(), which waits
 * for it and returns the texts. Done() also empties that list, so an expectation sees only what
 * was shown since the last call. The answers have to be queued before the command, because the
 * question is asked while it runs.
 */
#include "EditorRules.h"
#include "common/settings/ApplicationSettings.h"
#include "platform/TextFile.h"
#include "support/http/LoopbackServer.h"

#include <QFileInfo>

namespace Brevant {
namespace {

using testing::ElementsAre;
using enum ScriptedPrompts::Answer;

struct EditorCommands : EditorRules
{
    // The given answers replace those left over from before. With an empty list a question is
    // still recorded but gets dismissed, so Back({}) tells leaving without a question from leaving
    // with one.
    QStringList Back(std::deque<int> answers)
    {
        prompts.Answers = std::move(answers);
        editor.back();
        return Done();
    }

    // The occurrence is a position among the items that are left, ordered by start, so it shifts
    // after each deletion. The question is expected whatever the answer is.
    void Delete(int occurrence, AppointmentEditor::RecurrencyDeleteType type, int answer = Yes)
    {
        Open(Occurrence(occurrence));
        prompts.Answers = {answer};
        editor.deleteAppointment(type);
        EXPECT_EQ(Done(), Texts({"dlgDeleteAppointment\\Content"}));
    }

    // Monday 3 June and the four days after it: 06-03 to 06-07, without a location.
    static IAppointmentFields FiveDays()
    {
        return Series("Course", "2024-06-03 10:00", RecurrencePatternDaily(1, RecurrencePatternEnding{{}, 5}));
    }
};

// Several faults are present at once, and each Save() may name only the first. Mending that one
// brings up the next: calendar, subject, end, recurrence.
TEST_F(EditorCommands, TheChecksComeInTheirOrder)
{
    service->Calendars.push_back({"work", "Work"});
    Connect();
    auto& appointment = OpenNew();
    appointment.SetSubject("   ");
    // The same moment as the default start in OpenNew(), so the appointment has no length.
    appointment.Times()->SetAppointmentEndDateTime(At("2024-05-17 10:00"));
    EXPECT_EQ(Save(), Texts({"NoCalendar"}));

    appointment.SetCalendarIndex(0);
    appointment.Recurrency()->SetRecurrencyChecked(true);
    // Already wrong while the subject and the end are reported, which shows that the recurrence is
    // checked last.
    appointment.Recurrency()->SetTimeSpanNumber("0");
    EXPECT_EQ(Save(), Texts({"InvalidSubject"}));
    appointment.SetSubject("x");
    EXPECT_EQ(Save(), Texts({"InvalidEndDateTime"}));
    appointment.Times()->EndTime()->pickMinute(5);
    EXPECT_EQ(Save(), Texts({"InvalidRecurrenceData"}));
    EXPECT_TRUE(editor.IsOpen());
    // None of the refused saves may have left anything in the store.
    EXPECT_THAT(Days(), ElementsAre());
}

TEST_F(EditorCommands, TheDefaultCalendarIsFoundByEitherId)
{
    Connect("anna");
    Connect("ben");
    const std::vector<CalendarView> calendars = BrevantApplication::Instance().GetAddNewCalendars();
    // An empty or unknown setting selects nothing, which is -1. Both the service's id "home" and
    // the application's own UUID, written without braces, lead to a position in the list.
    const std::pair<QString, int> cases[] = {
        {"", -1}, {"gone", -1}, {"home", 0}, {calendars.at(1).Calendar.CalendarID.toString(QUuid::WithoutBraces), 1}};
    for (const auto& [setting, index] : cases) {
        ApplicationSettings::Instance().DefaultCalendarID.Set(setting);
        EXPECT_EQ(OpenNew().CalendarIndex(), index) << setting.toStdString();
    }
}

TEST_F(EditorCommands, SavingTwiceAtOnceSavesOnceAndLiftsTheFilter)
{
    Connect();
    GetModel().ViewSettings().SetState(8, false);
    OpenNew();
    // Not waited for, so the next Save() gives the command again while this one may still be
    // running. A second appointment would show up as another "05-17" in Days().
    editor.save();
    EXPECT_EQ(Save(), Texts());
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_THAT(Days(), ElementsAre("05-17"));
    EXPECT_EQ(Stored().ReminderMinutesBeforeStart, 15);
}

TEST_F(EditorCommands, AFailedSaveIsToldAndKeepsWhatWasTyped)
{
    auto& appointment = OpenStored(Appointment("Lunch", "2024-06-03 12:00"));
    appointment.SetDescription("A long story");
    // Deleted at the service behind the open editor. After the synchronisation there is nothing
    // left for the save to change.
    service->Delete(service->Resources().at(0).Event.Id);
    Synchronise();

    EXPECT_TRUE(Save().at(0).startsWith("The appointment could not be saved."));
    ASSERT_TRUE(editor.IsOpen());

    // The typed text is rescued through a copy, which is saved as an appointment of its own and so
    // does not need the deleted one.
    prompts.Answers = {Yes};
    editor.openCopy();
    Done();
    EXPECT_EQ(Save(), Texts());
    EXPECT_EQ(Stored().Description, "A long story");
}

TEST_F(EditorCommands, LeavingAsksOnlyAboutChanges)
{
    const QString question = "dlgSaveAppointmentChanges\\Content";
    OpenStored(Appointment("Lunch", "2024-06-03 12:00"));
    EXPECT_EQ(Back({}), Texts());
    EXPECT_FALSE(editor.IsOpen());

    Open(Stored()).SetSubject("");
    EXPECT_EQ(Back({Cancel}), Texts({question}));
    // No answer at all counts like Cancel: the editor stays open with its changes, and so the next
    // Back() asks again.
    EXPECT_EQ(Back({}), Texts({question}));
    // Yes tries to save, and the empty subject stops it. Both texts are expected, in this order,
    // and the editor must not close on a failed save.
    EXPECT_EQ(Back({Yes}), Texts({question, "InvalidSubject"}));
    EXPECT_TRUE(editor.IsOpen());
    Back({No});
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(Stored().Subject, "Lunch");

    Open(Stored()).SetSubject("Dinner");
    Back({Yes});
    EXPECT_EQ(Stored().Subject, "Dinner");
}

TEST_F(EditorCommands, PartsOfASeriesAreDeleted)
{
    OpenStored(FiveDays());
    Delete(1, AppointmentEditor::Series, No);
    EXPECT_TRUE(editor.IsOpen());
    // Position 1 is 06-04. Of the remaining days, position 2 is 06-06, so deleting from there also
    // takes 06-07.
    Delete(1, AppointmentEditor::Occurrence);
    EXPECT_THAT(Days(), ElementsAre("06-03", "06-05", "06-06", "06-07"));
    Delete(2, AppointmentEditor::SeriesFromThisInstance);
    EXPECT_THAT(Days(), ElementsAre("06-03", "06-05"));
    // From the first occurrence on means the whole series, so the service must end up without it.
    Delete(0, AppointmentEditor::SeriesFromThisInstance);
    Synchronise();
    EXPECT_THAT(service->Subjects(), ElementsAre());
}

TEST_F(EditorCommands, TheSeriesOpensOnceChangesToTheOccurrenceAreGivenUp)
{
    OpenStored(FiveDays());
    Open(Occurrence(2)).SetLocation("Elsewhere");
    // No has to come first: it keeps the changed occurrence, so there is still something to ask
    // about in the second turn. Yes then shows the series, whose location is empty.
    for (const int answer : {No, Yes}) {
        prompts.Answers = {answer};
        editor.openSeries();
        EXPECT_EQ(Done(), Texts({"EditSeriesLoseChanges"}));
        EXPECT_EQ(editor.Appointment()->Location(), answer == No ? "Elsewhere" : "");
    }
    EXPECT_EQ(editor.Appointment()->AsOpened().RecurrenceType, RecurrenceType::Series);
}

TEST_F(EditorCommands, ACopyKeepsReminderColourAndInvitees)
{
    IAppointmentFields meeting = Appointment("Review", "2024-06-03 12:00");
    meeting.ReminderMinutesBeforeStart = 45;
    meeting.AppointmentCategoryID = 105;
    meeting.IsMeeting = meeting.IsUserOrganizer = true;
    meeting.Invitees = {{"Ann", "ann@example.org", RsvpType::Accept}};
    OpenStored(meeting);

    editor.openCopy();
    EXPECT_EQ(Done(), Texts());
    // Moved a week later so that the copy sorts after the original and is found as Occurrence(1).
    editor.Appointment()->Times()->StartDate()->Pick(At("2024-06-10"));
    Save();

    EXPECT_THAT(Days(), ElementsAre("06-03", "06-10"));
    EXPECT_EQ(Occurrence(1).ReminderMinutesBeforeStart, 45);
    EXPECT_EQ(Occurrence(1).AppointmentCategoryID, 105);
    // Expected without the Accept that Ann had given for the original.
    EXPECT_THAT(Occurrence(1).Invitees, ElementsAre(MeetingPerson{"Ann", "ann@example.org"}));
}

TEST_F(EditorCommands, SharingSavesFirstAndThenMailsOrWritesTheFile)
{
    Connect();
    OpenNew().SetSubject("Q3: R&D / plan!");
    // Here the answers are positions among the offered ways of sharing: 0 mails the file, 1 writes
    // it to the chosen path.
    prompts.Answers = {0};
    editor.share();
    Done();
    const QFileInfo attachment(home.Launches().back().filter(".ics").filter(home.Path()).at(0));
    // The characters : & / and ! are dropped but the spaces stay, hence two of them where the
    // slash stood.
    EXPECT_EQ(attachment.fileName(), "Q3 RD  plan.ics");
    // This looks at the directory that holds the attachment: group and others may not read it.
    EXPECT_FALSE(QFileInfo(attachment.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther));

    // There is something stored to open only because sharing saved the new appointment first.
    Open(Stored());
    prompts.Answers = {1};
    prompts.SavePath = home.Path("shared.ics");
    editor.share();
    Done();
    EXPECT_TRUE(ReadTextFile(prompts.SavePath).contains("UID:" + Stored().UniqueModelID.ToString()));
}

TEST_F(EditorCommands, OnlyWebAddressesFromOutsideAreOpened)
{
    service->Put({Appointment("Party", "2024-06-03 20:00")});
    Connect();
    IAppointment invitation = Stored();
    invitation.Enabled = invitation.Calendar.Supported = AppointmentSupportedType::RespondByUrl;
    // Compared again after the refused address, to show that no program was started for it.
    const size_t launches = home.Launches().size();

    invitation.Url = "file:///etc/passwd";
    Open(invitation);
    editor.respond(AppointmentViewAppointment::Accept);
    EXPECT_EQ(Done(), Texts({"AddressNotOpened"}));
    EXPECT_EQ(home.Launches().size(), launches);
    // A colon alone does not make a web address, so a room name like this one stays plain text.
    EXPECT_FALSE(editor.GetSideActions()->isWebAddress("Room:12"));

    invitation.Url = "https://events.example/1";
    Open(invitation);
    editor.respond(AppointmentViewAppointment::Accept);
    Done();
    EXPECT_EQ(home.Launches().back().last(), invitation.Url);
    EXPECT_FALSE(editor.IsOpen());
}

TEST_F(EditorCommands, NavigationLooksTheLocationUp)
{
    LoopbackServer maps([](const HttpRequest& request) {
        return HttpResponse::Json(
            request.Target.contains("Dam")
                ? R"({"resourceSets":[{"resources":[{"geocodePoints":[{"coordinates":[52.373,4.9]}]}]}]})"
                : R"({"resourceSets":[{"resources":[]}]})");
    });
    home.SetDeploymentSetting("Maps/HostUrl", maps.Url());
    home.SetDeploymentSetting("Maps/Key", "key");
    ApplicationSettings::Instance().HttpsOnly.Set(false);

    editor.GetSideActions()->navigate("Nowhere");
    // The lookup is waited for by its effect, here a message and below a launch.
    ASSERT_TRUE(WaitUntil([&] { return !prompts.Shown.isEmpty(); }));
    EXPECT_EQ(Done(), Texts({"UnableToDetermineAddress"}));

    editor.GetSideActions()->navigate("Dam 1");
    ASSERT_TRUE(WaitUntil([&] { return !home.Launches().empty(); }));
    // The coordinates are written with six decimals, so 4.9 becomes 4.900000.
    EXPECT_TRUE(home.Launches().back().last().contains("52.373000,4.900000"));
}

TEST_F(EditorCommands, TheReviewRequestComesAtTheSixteenthClose)
{
    OpenStored(Appointment("Lunch", "2024-06-03 12:00"));
    int requests = 0;
    QObject::connect(&editor, &AppointmentEditor::ReviewDue, [&] { ++requests; });
    auto& settings = ApplicationSettings::Instance();
    const auto openAndClose = [&](int times) {
        for (; times > 0; --times) {
            Open(Stored());
            Back({});
        }
    };

    // OpenStored() has opened the appointment once already, but without closing it, so that
    // opening does not add to the fifteen.
    openAndClose(15);
    settings.ShowPromoDialogs.Set(false);
    openAndClose(1);
    // A close while the dialogs are switched off is not counted. The next one with them on is
    // therefore the sixteenth.
    EXPECT_EQ(settings.AppointmentOpenCount(), 15);
    // Nothing should come, so this wait has to run to its end and gets a limit of its own.
    EXPECT_FALSE(WaitUntil([&] { return requests > 0; }, 700));
    settings.ShowPromoDialogs.Set(true);
    openAndClose(1);
    EXPECT_TRUE(WaitUntil([&] { return requests == 1; }));
}

} // namespace
} // namespace Brevant

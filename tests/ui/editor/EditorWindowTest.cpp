/*
 * Works the editor through the whole application by clicks, typing and keys, and checks what the
 * window shows and what arrives at the service. Events and contacts are put at the service before
 * LaunchWithAccount(), so that they are there from the start. Before a test looks at the service
 * it goes through Sent() or Synchronise(), because a change is stored locally first and sent
 * afterwards. The later fixtures add closing the window, with the editor alone or with a question
 * in front of it.
 */
#include "EditorWindow.h"

#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/FavoriteEmojiSettings.h"
#include "control/BrevantApplication.h"

namespace Brevant {
namespace {

using testing::ElementsAre;

TEST_F(EditorWindow, ASubjectAndEnterMakeAnAppointment)
{
    LaunchWithAccount();
    OpenNew();
    // No field is clicked first: a new appointment opens with the keyboard in its title. Return in
    // that field saves.
    window.Type("Dentist");
    window.Press(Qt::Key_Return);

    EXPECT_EQ(Sent().Subject, "Dentist");
    EXPECT_TRUE(window.Shows("Dentist"));
}

// Fills in nearly everything in one go and saves without leaving the last field, so that each
// value has to be taken over from its control.
TEST_F(EditorWindow, WhatIsStillBeingTypedIsSaved)
{
    LaunchWithAccount();
    OpenNew();
    window.Type("Retro");
    window.Click("btnEmoji");
    window.Screenshot("editor-emoji");
    window.Click("favoriteEmoji2");
    window.Click("btnSelectColor");
    window.Screenshot("editor-colours");
    // Named as in the colour settings, and so on pointing at it.
    const QString coral = Localizer::GetString("PaletteColor104");
    EXPECT_EQ(window.Item("btnColor104").property("text").toString(), coral);
    EXPECT_EQ(window.Item("btnNoColor").property("text").toString(), Localizer::GetString("CalendarsOwnColor"));
    // Only pointing, not clicking, so the name has to appear before the colour is chosen.
    window.MoveTo(window.Bounds("btnColor104").center().toPoint());
    EXPECT_TRUE(WaitUntil([&] { return window.Texts().contains(coral); }));
    window.Click("btnColor104");
    window.Fill("txtLocation", "Room 12");
    window.Click("chkRecurring");
    window.Click("chkFriday");
    Choose("cboRecurrencyEnd", "After");
    // Only the digits count, so "1-x 2" becomes 12 occurrences.
    window.Fill("txtboxRecurrencePatternEnds", "1-x 2");
    window.Fill("txtDescription", "one");
    // In the description Return starts a new line and does not save, unlike in the title.
    window.Press(Qt::Key_Return);
    window.Type("two");
    window.Screenshot("editor-new");
    window.Resize(360, 760);
    window.Screenshot("editor-narrow");
    window.Click("btnInvitees");
    window.Fill("boxSuggestions", "ann@example.org");
    // The address is still plain text in the input box here. Saving has to turn it into an invitee
    // first, or it would be lost.
    window.Press(Qt::Key_S, Qt::ControlModifier);

    const MemoryEvent event = Sent();
    // The emoji is put in front of what was typed, with a space between them.
    EXPECT_EQ(event.Subject, FavoriteEmojiSettings::GetDefault(2) + " Retro");
    EXPECT_EQ(event.AppointmentCategoryID, 104);
    EXPECT_EQ(event.Location, "Room 12");
    EXPECT_EQ(event.Description, "one\ntwo");
    EXPECT_EQ(event.Invitees.at(0).EmailAddress, "ann@example.org");
    // Friday is the only day clicked; Wednesday was already chosen when the recurrence was
    // switched on.
    EXPECT_THAT(event.RecurrenceInfo->Pattern->DaysOfWeek, ElementsAre(DayOfWeek::Wednesday, DayOfWeek::Friday));
    EXPECT_EQ(event.RecurrenceInfo->Pattern->Ending->ByNumber, 12);
}

TEST_F(EditorWindow, OpeningAndClosingAsksNothing)
{
    MemoryEvent event{Appointment("Lunch", "2024-03-14 12:00")};
    // A text field may give back the line break and the no-break space as other characters. Such a
    // difference must not count as a change by the user.
    event.Description = "one\r\ntwo\u00a0three";
    service->Put(event);
    LaunchWithAccount();

    Open("Lunch");
    window.Click("txtDescription");
    window.Type("x");
    // Takes back the typed letter, so the text is as it was and Escape has nothing to ask about.
    window.Press(Qt::Key_Backspace);
    window.Press(Qt::Key_Escape);
    EXPECT_TRUE(window.Hides("appointmentEditor"));
}

TEST_F(EditorWindow, AToastDoesNotReplaceUnsavedChanges)
{
    service->Put({Appointment("Lunch", "2024-03-14 12:00")});
    LaunchWithAccount();
    OpenNew();
    window.Type("Draft");

    // Not awaited yet, because the navigation ends only once its question has been answered.
    // Awaiting it before the click would leave nobody to answer.
    auto cancelled = Page().NavigateToCalendarItem(IdOf("Lunch"));
    window.Click("Cancel");
    window.Await(cancelled);
    EXPECT_EQ(TextOf("txtTitle"), "Draft");

    auto accepted = Page().NavigateToCalendarItem(IdOf("Lunch"));
    // Yes saves the draft before the other appointment opens, so both are at the service in the
    // end.
    window.Click("Yes");
    window.Await(accepted);
    // The title field may be missing for a moment while the editor changes its appointment, so it
    // is looked for before its text is read.
    EXPECT_TRUE(WaitUntil([&] { return window.Find("txtTitle") && TextOf("txtTitle") == "Lunch"; }));
    Synchronise();
    EXPECT_THAT(service->Subjects(), ElementsAre("Draft", "Lunch"));
}

/// Quitting closes the window, which asks as leaving the editor does.
struct QuittingTheEditor : EditorWindow
{
    // With nullptr no question is expected and nothing is clicked. The function returns nothing
    // because ASSERT_TRUE can only be used in such functions.
    void Quit(const char* answer)
    {
        window.Press(Qt::Key_Q, Qt::ControlModifier);
        if (answer) {
            ASSERT_TRUE(window.Shows(Localizer::GetString("dlgSaveAppointmentChanges\\Content")));
            window.Click(answer);
        }
    }
    // Waits for the window to disappear, since saving may come between the answer and the closing.
    bool Quits()
    {
        return WaitUntil([&] { return !window.Window().isVisible(); });
    }
};

TEST_F(QuittingTheEditor, AsksAboutANewAppointmentAndQuitsAfterTheAnswer)
{
    LaunchWithAccount();
    OpenNew();
    window.Type("Draft");
    Quit("Cancel");
    EXPECT_TRUE(window.Window().isVisible());
    EXPECT_EQ(TextOf("txtTitle"), "Draft");

    // The cancelled attempt must not have used up the question: quitting again asks again, and
    // this time saves.
    Quit("Yes");
    EXPECT_TRUE(Quits());
    Synchronise();
    EXPECT_THAT(service->Subjects(), ElementsAre("Draft"));
}

TEST_F(QuittingTheEditor, GivesUpTheChangesThatTheUserDoesNotKeep)
{
    service->Put({Appointment("Lunch", "2024-03-14 12:00")});
    LaunchWithAccount();
    Open("Lunch");
    window.Fill("txtTitle", "Dinner");
    Quit("No");
    EXPECT_TRUE(Quits());
    Synchronise();
    EXPECT_THAT(service->Subjects(), ElementsAre("Lunch"));
}

TEST_F(QuittingTheEditor, QuitsAtOnceWithoutChanges)
{
    service->Put({Appointment("Lunch", "2024-03-14 12:00")});
    LaunchWithAccount();
    Open("Lunch");
    Quit(nullptr);
    EXPECT_TRUE(Quits());
}

/// A way of asking the window to close. Its close button and Alt+F4 come from the window manager as a request.
struct WayToClose
{
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* Name;
    // A plain function pointer, so the lambdas assigned to it cannot capture; they get the window
    // as an argument.
    void (*Close)(WindowDriver& window);
};

// GoogleTest finds this by its name and the argument's type, and shows the way's name in its
// messages in place of raw bytes.
void PrintTo(const WayToClose& way, std::ostream* out)
{
    *out << way.Name;
}

const WayToClose kWaysToClose[] = {
    {"CtrlQ", [](WindowDriver& window) { window.Press(Qt::Key_Q, Qt::ControlModifier); }},
    {"WindowManager",
     [](WindowDriver& window) {
         // Asks the window itself to close, without any key press, so this way does not depend on
         // which item has the keyboard.
         window.Window().close();
         window.Settle();
     }},
};

/// Closing the window over the question whether to delete the appointment: the question ends as its No does.
struct ClosingOverTheDeleteQuestion : QuittingTheEditor, testing::WithParamInterface<WayToClose>
{
    // Returns with the question still open, so that the test can close the window over it.
    void AskToDelete()
    {
        window.Click("btnDelete");
        ASSERT_TRUE(window.Shows(question));
    }
    // Looks in the local store, so a deletion is noticed even before it has been sent to the
    // service.
    bool IsStored(const QString& subject)
    {
        return !BrevantApplication::Instance().GetModel().SearchCalendarItems(subject, true, 1).empty();
    }

    const QString question = Localizer::GetString("dlgDeleteAppointment\\Content");
};

TEST_P(ClosingOverTheDeleteQuestion, DeletesNothingAndQuits)
{
    service->Put({Appointment("Lunch", "2024-03-14 12:00")});
    LaunchWithAccount();
    Open("Lunch");
    AskToDelete();
    GetParam().Close(window);

    EXPECT_TRUE(Quits());
    // Checked before synchronising, and the service after it, so that neither the local copy nor
    // the original may be gone.
    EXPECT_TRUE(IsStored("Lunch"));
    Synchronise();
    EXPECT_THAT(service->Subjects(), ElementsAre("Lunch"));
}

TEST_P(ClosingOverTheDeleteQuestion, AsksAboutTheChangesAsQuittingTheEditorDoes)
{
    service->Put({Appointment("Lunch", "2024-03-14 12:00")});
    LaunchWithAccount();
    Open("Lunch");
    window.Fill("txtTitle", "Dinner");
    AskToDelete();
    GetParam().Close(window);

    ASSERT_TRUE(window.Shows(Localizer::GetString("dlgSaveAppointmentChanges\\Content")));
    // The question about deleting has to be gone by now, so that the Yes below can only answer the
    // one about the changes.
    EXPECT_FALSE(window.Find(question));
    window.Click("Yes");
    EXPECT_TRUE(Quits());
    Synchronise();
    EXPECT_THAT(service->Subjects(), ElementsAre("Dinner"));
}

// Runs both tests once for each way to close, four runs in all, with names that end in /CtrlQ or
// /WindowManager.
INSTANTIATE_TEST_SUITE_P(Ways, ClosingOverTheDeleteQuestion, testing::ValuesIn(kWaysToClose),
                         [](const auto& way) { return std::string(way.param.Name); });

TEST_F(EditorWindow, ListsKeepShowingWhatIsChosenWhenTheyChange)
{
    // Repeats each month on day 17, a value that the list of ordinals does not keep once "Weekday"
    // is chosen.
    MemoryEvent series{Series("Rent", "2024-03-17 09:00", RecurrencePatternAbsoluteMonthly(1, {}, 17))};
    series.ReminderMinutesBeforeStart = 25;
    service->Put(series);
    LaunchWithAccount();

    Open("Rent");
    window.Click("btnSeries");
    window.Click("Change the whole series");
    EXPECT_EQ(Chosen("cboOrdinalDay"), "17th");
    EXPECT_EQ(Chosen("cboReminder"), "25 Minutes before");
    Choose("cboDayOfMonth", "Weekday");
    // The 17th is no longer on offer, so the choice falls back to the first entry and does not go
    // blank.
    EXPECT_EQ(Chosen("cboOrdinalDay"), "1st");
    Choose("cboOrdinalDay", "3rd");
    Choose("cboDayOfMonth", "Day");
    EXPECT_EQ(Chosen("cboDayOfMonth"), "Day");
    // The 3rd exists in both lists, so it survives the change back to "Day".
    EXPECT_EQ(Chosen("cboOrdinalDay"), "3rd");
    window.Click("chkWholeDay");
    // A whole day has no start time to count minutes from, so the 25 minutes give way to a
    // reminder in hours and the time field goes away.
    EXPECT_EQ(Chosen("cboReminder"), "12 Hours before");
    EXPECT_FALSE(window.Find("startTime"));
    window.Screenshot("editor-series");
}

TEST_F(EditorWindow, SuggestionsAreTakenWithTheKeyboard)
{
    service->Put({Appointment("Yoga class", "2024-03-11 18:00")});
    LaunchWithAccount();
    OpenNew();
    window.Type("Yo");
    // The suggestions are looked up in the background, so the list can be expected only after that
    // work is done.
    EXPECT_TRUE(WaitForWorkers());
    ASSERT_TRUE(window.Shows("suggestion1"));
    window.Screenshot("editor-suggestions");
    // While the list is open, Return takes the marked suggestion and does not save, so the editor
    // is still there to be checked.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        window.Press(key);
    EXPECT_EQ(TextOf("txtTitle"), "Yoga class");
    EXPECT_TRUE(window.Hides("suggestion1"));

    // The hidden list is laid out again without the rows that it had.
    window.Settle();
    // Another size forces a new layout, and the title must keep the suggestion that was taken.
    window.Resize(400, 700);
    EXPECT_EQ(TextOf("txtTitle"), "Yoga class");
}

TEST_F(EditorWindow, ContactsArePickedAndRemoved)
{
    for (const QString name : {"Bea", "Ann", "Cas"}) {
        MemoryContact contact{{.DisplayName = name, .EmailAddress = name.toLower() + "@example.org"}, name};
        service->Contacts.push_back(contact);
    }
    LaunchWithAccount();
    OpenNew();
    window.Type("Review");
    window.Click("btnInvitees");
    window.Click("btnPickContacts");
    window.Click("Cas");
    window.Click("Ann");
    window.Screenshot("editor-contacts");
    window.Click("btnAddContacts");
    ASSERT_TRUE(window.Shows("People (2)"));
    // Bea was not picked in the dialog. She is added by typing the start of her name and clicking
    // the suggestion.
    window.Fill("boxSuggestions", "be");
    ASSERT_TRUE(window.Shows("suggestion1"));
    window.Screenshot("editor-people");
    window.Click("suggestion1");
    // The button's name holds the address, so the right person is removed wherever she or he
    // stands in the list. Cas goes, and Ann and Bea remain in that order.
    window.Click("btnRemove cas@example.org");
    window.Click("btnSave");

    EXPECT_THAT(Sent().Invitees,
                ElementsAre(MeetingPerson{"Ann", "ann@example.org"}, MeetingPerson{"Bea", "bea@example.org"}));
}

TEST_F(EditorWindow, TheRouteDialogRemembersItsAddresses)
{
    home.SetDeploymentSetting("Maps/WebMapUrl", "https://maps.example");
    LaunchWithAccount();
    OpenNew();
    window.Fill("txtLocation", "Dam 1, Amsterdam");
    window.Click("btnlocation");
    window.Click("Plan a route");
    const size_t launches = home.Launches().size();
    // No home address has been entered yet, so this click must not start anything.
    window.Click("btnHome");
    EXPECT_EQ(home.Launches().size(), launches);

    window.Fill("txtFromWork", "Office");
    window.Fill("txtFromHome", "A & B");
    window.Screenshot("editor-route");
    window.Click("btnHome");
    // The values are percent-encoded. Without that, the & in "A & B" would end the start address
    // and begin another parameter.
    EXPECT_EQ(home.Launches().back().last(), "https://maps.example/?saddr=A%20%26%20B&daddr=Dam%201%2C%20Amsterdam");
    // The work address is kept although the route started from home. It is waited for, since it
    // need not be stored at the moment of the click.
    EXPECT_TRUE(WaitUntil([] { return ApplicationSettings::Instance().WorkAddress() == "Office"; }));
}

TEST_F(EditorWindow, TheKeyboardStaysWithWhatIsInFront)
{
    LaunchWithAccount();
    OpenNew();
    window.Press(Qt::Key_Return);
    ASSERT_TRUE(window.Shows(Localizer::GetString("InvalidSubject")));
    // The message is in front, so this Return closes it and does not save again. After that,
    // typing reaches the title without another click.
    window.Press(Qt::Key_Return);
    ASSERT_TRUE(window.Hides("OK"));
    window.Type("Plan");
    EXPECT_EQ(TextOf("txtTitle"), "Plan");

    window.Click("btnShare");
    ASSERT_TRUE(window.Hides("appointmentEditor"));
    window.Settle();
    // Sharing has saved and closed the editor, and its question now has the keyboard. Return
    // accepts the choice that mails the file.
    window.Press(Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return home.Launches().back().join(' ').contains("Plan.ics"); }));
}

TEST_F(EditorWindow, AnInvitationIsAnswered)
{
    MemoryEvent invitation{Appointment("Budget", "2024-03-14 12:00")};
    invitation.IsMeeting = true;
    invitation.RsvpStatus = RsvpType::NotReplied;
    invitation.Organizer = {"Olga", "olga@example.org"};
    // The second invitee has an address but no name.
    invitation.Invitees = {{"Ann", "ann@example.org", RsvpType::Accept}, {"", "bo@example.org", RsvpType::Decline}};
    invitation.MeetingUrl = "https://meet.example/budget";
    invitation.Location = "Room 3";
    invitation.Description = "<html><body><p>Bring <b>numbers</b></p></body></html>";
    service->Put(invitation);
    LaunchWithAccount();

    Open("Budget");
    window.Screenshot("editor-invitation");
    // Only the answer is sent, so nothing else is offered for editing.
    for (const char* field : {"txtTitle", "btnSave", "btnSelectColor", "chkWholeDay"})
        EXPECT_FALSE(window.Find(field) && window.Find(field)->isVisible()) << field;
    // Unlike the fields above, these stay visible and can be read, but not changed.
    for (const char* field : {"txtLocation", "startDate", "startTime", "endDate", "endTime"})
        EXPECT_TRUE(window.Item(field).property("readOnly").toBool()) << field;
    window.Click("btnInvitees");
    EXPECT_TRUE(window.Shows("Olga"));
    window.Screenshot("editor-invited");
    // The answer buttons are with the details, so the view has to go back from the invitees first.
    window.Click("btnDetails");
    window.Click("btnTentative");
    // Sent() waits until the editor has closed, so this also shows that answering closes it.
    EXPECT_EQ(Sent().RsvpStatus, RsvpType::Tentative);
}

} // namespace
} // namespace Brevant

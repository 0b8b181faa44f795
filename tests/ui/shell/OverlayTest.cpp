/*
 * Drives the search, invitation and birthday overlays of a launched application and checks what
 * the window, the model and the service then hold. Tests put items into the service before
 * LaunchWithAccount(), then click and type by object name or visible text; an invitation put after
 * launch is followed by Synchronise() before the window is checked. The search manager and the
 * invitation view are also called directly, to overlap two searches or to pass in a chosen
 * address. Expected texts such as "Today" count from 13 March 2024.
 */
#include "common/settings/ApplicationSettings.h"
#include "control/BrevantApplication.h"
#include "model/items/InviteData.h"
#include "support/application/ApplicationTest.h"
#include "ui/shell/overlays/InvitationsView.h"
#include "viewmodels/overlays/SearchViewModelManager.h"

#include <QSignalSpy>

namespace Brevant {
namespace {

using OverlayTest = ApplicationTest;

// Left unanswered by default, so that it counts in the badge and is listed under "New"; the tests
// here rely on that default.
MemoryEvent Invite(const QString& subject, const char* start, RsvpType answer = RsvpType::NotReplied)
{
    MemoryEvent event{Appointment(subject, start)};
    event.IsMeeting = true;
    event.RsvpStatus = answer;
    event.Location = "Room Birch";
    return event;
}

// Born on 20 March 1984, so the birthday shown in 2024 is on "Wed March 20" and its card says 40.
MemoryContact Contact(const QString& name, const QString& page)
{
    MemoryContact contact;
    contact.Id = contact.DisplayName = name;
    contact.HasBirthDate = true;
    contact.BirthDateYear = 1984;
    contact.BirthDateMonth = 3;
    contact.BirthDateDay = 20;
    contact.OpenInBrowserUrl = page;
    return contact;
}

TEST_F(OverlayTest, SearchFollowsTheTypingAndReturnsToTheSameView)
{
    service->Put({Appointment("Dentist check", "2024-03-14 09:00")});
    service->Put({Appointment("Dentist bill", "2024-02-01 09:00")});
    LaunchWithAccount();
    // A week far from today, and not the month view that the application opens in, so that a mere
    // reset on leaving the search would be noticed.
    Page().NavigateToView(ApplicationViewType::Week, At("2024-06-03"));

    window.Click("btnSearch");
    window.Type("dent");
    ASSERT_TRUE(window.Shows("Tomorrow 9:00"));
    // Looked for only once the coming appointment is listed, as a list still empty would pass too.
    EXPECT_FALSE(window.Find("Dentist bill"));
    window.Screenshot("search");

    window.Click("Past");
    EXPECT_TRUE(window.Shows("Dentist bill"));
    window.Fill("txtSearch", "plumber");
    EXPECT_TRUE(window.Shows("Nothing matches your search."));
    window.Fill("txtSearch", "");
    EXPECT_TRUE(window.Hides("Nothing matches your search."));

    window.Press(Qt::Key_Escape);
    EXPECT_EQ(Page().Views().Current(), ViewSwitcher::Week);
    EXPECT_EQ(Page().Views().GetActiveControl().GetSelectedDateTime().Date(), At("2024-06-03"));
    window.Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(window.Item("txtSearch").property("text"), "");
}

TEST_F(OverlayTest, OnlyTheLatestSearchIsShownAndAHundredHitsSayThereAreMore)
{
    // One "Call" and 99 "Call back": searching for "Call" matches all 100, searching for "Call
    // back" only 99.
    for (int i = 0; i < 100; ++i)
        service->Put({Appointment(i == 0 ? "Call" : "Call back", "2024-03-14 09:00")});
    LaunchWithAccount();
    SearchViewModelManager manager(BrevantApplication::Instance().GetModel());
    QSignalSpy changed(&manager.ViewModel(), &SearchResultsViewModel::resultsChanged);

    manager.Search("Call", true);
    // Follows at once, before the event loop runs again, so the first search is already outdated
    // when results arrive. Had its results been shown, there would be 100.
    manager.Search("Call back", true);
    ASSERT_TRUE(changed.wait());
    EXPECT_EQ(manager.ViewModel().Results().size(), 99);
    EXPECT_FALSE(manager.ViewModel().HasMoreResults());

    // Run alone, this search reaches 100 hits, which is enough to set the flag that 99 left unset.
    manager.Search("Call", true);
    ASSERT_TRUE(changed.wait());
    EXPECT_TRUE(manager.ViewModel().HasMoreResults());
}

TEST_F(OverlayTest, SearchResultsNameTheirDays)
{
    LaunchWithAccount();
    // The end of an all-day item is exclusive: 14 to 17 March ends on Saturday the 16th. A timed
    // item is named by its start alone, even when it runs a second past 24 hours, and the year is
    // added only for the date outside the current one.
    const struct
    {
        const char *Start, *End;
        bool IsAllDay;
        const char* Expected;
    } cases[] = {
        {"2024-03-13 14:30", "2024-03-13 15:00", false, "Today 14:30"},
        {"2024-03-12 23:00", "2024-03-13 23:00:01", false, "Yesterday 23:00"},
        {"2024-03-14", "2024-03-17", true, "Tomorrow - Sat March 16"},
        {"2025-01-06", "2025-01-07", true, "Mon January 6 2025"},
    };
    for (const auto& c : cases) {
        ICalendarItem item{{.StartDateTime = At(c.Start), .EndDateTime = At(c.End), .IsAllDay = c.IsAllDay}};
        item.CategoryID = 1;
        EXPECT_EQ(SearchResult::From(item).Date, c.Expected);
    }
}

TEST_F(OverlayTest, InvitationsAreCountedAnsweredAndLookedUp)
{
    service->Put(Invite("Kick-off", "2024-04-02 09:00"));
    LaunchWithAccount();
    EXPECT_TRUE(WaitUntil([&] { return window.Item("btnInvites").property("badge") == 1; }));

    window.Click("btnInvites");
    ASSERT_TRUE(window.Shows("New (1)"));
    window.Screenshot("invitations");
    window.Click("Decline");
    EXPECT_TRUE(window.Shows("You have no invitations to answer."));
    // Waited for, as the answer may reach the service later than the window shows it.
    EXPECT_TRUE(WaitUntil([&] { return service->Resources().at(0).Event.RsvpStatus == RsvpType::Decline; }));

    window.Click("Declined (1)");
    EXPECT_FALSE(window.Item("Decline").isEnabled());
    window.Click("Go to date");
    EXPECT_EQ(Page().Views().Current(), ViewSwitcher::Day);
    EXPECT_EQ(Page().Views().GetActiveControl().GetSelectedDateTime().Date(), At("2024-04-02"));

    window.Click("btnInvites");
    // Opened again, the view starts at the unanswered invitations, although it was left at the
    // declined ones.
    EXPECT_TRUE(window.Shows("You have no invitations to answer."));
}

TEST_F(OverlayTest, InvitationCardsFollowTheRoundedCorners)
{
    service->Put(Invite("Kick-off", "2024-04-02 09:00"));
    ApplicationSettings::Instance().RoundedCorners.Set(false);
    LaunchWithAccount();
    window.Click("btnInvites");
    EXPECT_EQ(window.Item("Kick-off").property("radius").toInt(), 0);
    window.Screenshot("invitations-square");

    ApplicationSettings::Instance().RoundedCorners.Set(true);
    // The cards take up the setting when the views are built anew, so the invitations are opened
    // again before the radius is read.
    Page().RestartAllViewsInstance();
    window.Click("btnInvites");
    EXPECT_EQ(window.Item("Kick-off").property("radius").toInt(), 5);
}

TEST_F(OverlayTest, InvitationsKeepTheirScrollPositionWhenTheyChange)
{
    for (int i = 0; i < 20; ++i)
        service->Put(Invite("Kick-off", "2024-04-02 09:00"));
    LaunchWithAccount();
    window.Click("btnInvites");
    ASSERT_TRUE(window.Shows("New (20)"));
    // This reference is used again after the synchronisation, so the same list item has to outlive
    // the change.
    QQuickItem& list = window.Item("invitationList");
    list.setProperty("contentY", 1000);

    service->Put(Invite("Party", "2024-05-02 20:00"));
    Synchronise();
    ASSERT_TRUE(window.Shows("New (21)"));
    window.Settle();
    // A list in Qt Quick may move its origin when rows are added, so the position is measured from
    // originY rather than read from contentY alone.
    EXPECT_EQ(list.property("contentY").toInt() - list.property("originY").toInt(), 1000);
}

TEST_F(OverlayTest, InvitationWithAnAddressOpensOnlyTheWebAndOneThatIsGoneDoesNothing)
{
    service->Put(Invite("Party", "2024-04-02 20:00"));
    LaunchWithAccount();
    // Compared as a difference, so launches made while starting up do not matter.
    const auto launchesBefore = home.Launches().size();
    BrevantApplication& application = BrevantApplication::Instance();
    InvitationsView view(application, Page());

    Invitation invitation{.UniqueModelID = IdOf("Party"), .Url = "file:///etc/passwd"};
    view.accept(invitation);
    ASSERT_TRUE(window.Shows("This address cannot be opened."));
    window.Screenshot("invitation-address-not-opened");
    window.Click("OK");
    ASSERT_TRUE(window.Hides("This address cannot be opened."));
    invitation.Url = "https://example.org/answer";
    view.accept(invitation);
    // An ID that belongs to no item: neither a launch nor a message may come of it.
    view.accept({.UniqueModelID = UniqueModelID::New()});
    Synchronise();

    ASSERT_EQ(home.Launches().size(), launchesBefore + 1);
    EXPECT_EQ(home.Launches().back().last(), "https://example.org/answer");
    EXPECT_FALSE(window.Find("This address cannot be opened."));
    // Opening the address does not answer the invitation, which still counts as unanswered.
    EXPECT_EQ(application.GetModel().GetInvitesUnansweredCount(), 1);
}

TEST_F(OverlayTest, BirthdayOpensItsCardAndOffersOnlyWebPages)
{
    service->Contacts = {Contact("Sam Lee", "https://example.org/sam"), Contact("Kim Roe", "file:///etc/passwd")};
    LaunchWithAccount();
    window.Click("btnSearch");
    window.Type("Sam");
    window.Click("Wed March 20");
    ASSERT_TRUE(window.Shows("Sam Lee (40)"));
    window.Screenshot("birthday");
    window.Click("btnOpen");
    EXPECT_EQ(home.Launches().back().last(), "https://example.org/sam");

    window.Await(Page().OpenCalendarItem(IdOf("Kim")));
    EXPECT_TRUE(window.Shows("Kim Roe (40)"));
    // The card still opens for a contact with a file address, but without the button that would
    // open it.
    EXPECT_TRUE(window.Hides("btnOpen"));
    window.ClickAt({100, 400});
    EXPECT_TRUE(window.Hides("Kim Roe (40)"));
}

} // namespace
} // namespace Brevant

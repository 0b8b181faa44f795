#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/colors/QuillonColors.h"
#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/time/ApplicationDates.h"
#include "model/Model.h"
#include "store/Database.h"
#include "store/managers/DebugDataManager.h"
#include "store/managers/ExpandedDataManager.h"
#include "store/managers/InvitesDataManager.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/memory/MemoryAccount.h"
#include "viewmodels/calendar/ListViewModelManager.h"
#include "viewmodels/calendar/PageViewModelManagers.h"
#include "viewmodels/overlays/InvitationsViewModelManager.h"
#include "viewmodels/paging/VirtualCollection.h"
#include "viewmodels/status/MenuBadgeViewModelManager.h"
#include "viewmodels/status/SyncProgressViewModelManager.h"

#include <QCoreApplication>
#include <QFile>

namespace Brevant {
namespace {

using testing::ElementsAre;
using Unit = VirtualCollection::Unit;

class Managers : public testing::Test
{
protected:
    Managers()
    {
        ApplicationDates::Reset();
        QuillonColors::SetColorPalette();
        Database::CreateDatabaseStructure();
        model.Init(std::make_shared<ExpandedDataManager>(), std::make_shared<InvitesDataManager>(),
                   std::make_shared<DebugDataManager>());
        model.AddNewAccount(MemoryAccountFactory(service).Connect());
    }

    ~Managers() override { Settle(); }

    void Synchronise()
    {
        model.Sync({}, SyncParam(SyncReason::UserRefresh));
        Settle();
    }

    /// Lets events arrive, and the fills that they start and those that follow from these.
    static void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            WaitForWorkers();
            QCoreApplication::processEvents();
        }
    }

    TemporaryHome home;
    ScopedClock clock{"Europe/Amsterdam", "2024-03-13 10:00"};
    std::shared_ptr<MemoryService> service = std::make_shared<MemoryService>();
    Model model;
};

TEST_F(Managers, APageIsFilledWhenReadAndOnlyReloadedWhenTouched)
{
    service->Put({Appointment("Lunch", "2024-03-13 12:00")});
    Synchronise();
    DayViewModelManager manager(model, At("2024-03-13 15:00"));
    DayViewDay& day = manager.ViewModel();
    int requests = 0;
    QObject::connect(&day, &DayViewDay::calendarItemDataNeeded, [&] { ++requests; });

    EXPECT_EQ(day.CalendarItems(0).size() + day.WholeDayCalendarItems().size(), 0u);
    Settle();
    EXPECT_EQ(day.CalendarItems(0).size(), 1u);

    service->Put({Appointment("Elsewhere", "2024-04-02 12:00")});
    Synchronise();
    day.CalendarItems(0);
    EXPECT_EQ(requests, 1);

    service->Put({Appointment("Dinner", "2024-03-13 19:00")});
    Synchronise();
    EXPECT_EQ(day.CalendarItems(0).size(), 1u) << "the old items stay until the new ones have come";
    Settle();
    EXPECT_EQ(day.CalendarItems(0).size(), 2u);

    Category::SetBirthdayColorID(Category::GetBirthdayColorID());
    Settle();
    day.CalendarItems(0);
    EXPECT_EQ(requests, 3);
}

TEST_F(Managers, TheNewestFillWinsAndADeadManagerStoresNothing)
{
    struct Manager : ViewModelManager
    {
        explicit Manager(Model& model) : ViewModelManager(model) {}
        bool IsAffectedBy(const UpdateRange&) const override { return false; }
        void InvalidateCalendarItems() override {}
        using ViewModelManager::FillInBackground;
    };
    std::vector<int> stored;
    const auto fill = [&](Manager& manager, int number) {
        manager.FillInBackground(
            [&stored, number] { return std::function<void()>([&stored, number] { stored.push_back(number); }); });
    };

    Manager manager(model);
    for (const int number : {1, 2, 3})
        fill(manager, number);
    fill(*std::make_unique<Manager>(model), 4);
    Settle();
    EXPECT_THAT(stored, ElementsAre(3));
    EXPECT_THAT(home.ErrorReports(), testing::IsEmpty());
}

TEST_F(Managers, AFailedFirstFillIsShownAndAFailedRefillIsReportedQuietly)
{
    struct Manager : ViewModelManager
    {
        explicit Manager(Model& model) : ViewModelManager(model) {}
        bool IsAffectedBy(const UpdateRange&) const override { return false; }
        void InvalidateCalendarItems() override {}
        using ViewModelManager::FillAskedFor;
        using ViewModelManager::FillInBackground;
    };
    int shown = 0;
    const auto subscription =
        GlobalExceptionHandler::UnexpectedErrorMessageAvailable.Subscribe([&](const QString&) { ++shown; });
    std::vector<QString> stored;
    const auto fail = [](const char* message) {
        return [message]() -> std::function<void()> { throw Exception(message); };
    };
    Manager manager(model);

    // Else it would look empty, as if there were nothing in it.
    manager.FillInBackground(fail("The store is locked"));
    Settle();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(home.ErrorReports().size(), 1u);
    EXPECT_EQ(home.ErrorReports()[0].Name, "The store is locked");
    EXPECT_EQ(home.ErrorReports()[0].Property("Fatal"), "True");

    manager.FillInBackground([&stored] { return std::function<void()>([&stored] { stored.push_back("filled"); }); });
    Settle();
    EXPECT_THAT(stored, ElementsAre("filled"));

    manager.FillInBackground(fail("The store is busy"));
    Settle();
    EXPECT_THAT(stored, ElementsAre("filled"));
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(home.ErrorReports().size(), 2u);
    EXPECT_EQ(home.ErrorReports().back().Name, "The store is busy");
    EXPECT_EQ(home.ErrorReports().back().Property("Fatal"), "False");

    // What the user asked for, such as a search, says that it failed, also after a fill.
    manager.FillAskedFor(fail("The search failed"));
    Settle();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(home.ErrorReports().back().Name, "The search failed");
    EXPECT_EQ(home.ErrorReports().back().Property("Fatal"), "True");
}

TEST_F(Managers, APageThatCouldNotBeFilledSaysSoAndIsFilledAtTheNextRead)
{
    service->Put({Appointment("Lunch", "2024-03-13 12:00")});
    Synchronise();
    int shown = 0;
    const auto subscription =
        GlobalExceptionHandler::UnexpectedErrorMessageAvailable.Subscribe([&](const QString&) { ++shown; });
    DayViewModelManager manager(model, At("2024-03-13 15:00"));
    DayViewDay& day = manager.ViewModel();
    const QString file = Database::Name();
    const auto setAside = [&](bool aside) {
        ASSERT_TRUE(aside ? QFile::rename(file, file + ".aside") : QFile::rename(file + ".aside", file));
    };

    setAside(true);
    day.CalendarItems(0);
    Settle();
    EXPECT_EQ(shown, 1);
    setAside(false);
    day.CalendarItems(0);
    Settle();
    EXPECT_EQ(day.CalendarItems(0).size(), 1u);

    // A refill that fails keeps what the page shows, quietly.
    setAside(true);
    Category::SetBirthdayColorID(Category::GetBirthdayColorID());
    Settle();
    day.CalendarItems(0);
    Settle();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(day.CalendarItems(0).size(), 1u);
    setAside(false);
}

TEST_F(Managers, TheListAndTheInvitationsThatCouldNotBeFilledSaySoAndAreFilledAtTheNextRead)
{
    IAppointmentFields invitation = Appointment("Review", "2024-03-20 12:00");
    invitation.IsMeeting = true;
    invitation.RsvpStatus = RsvpType::NotReplied;
    service->Put({Appointment("Lunch", "2024-03-13 12:00")});
    service->Put({invitation});
    Synchronise();
    int shown = 0;
    const auto subscription =
        GlobalExceptionHandler::UnexpectedErrorMessageAvailable.Subscribe([&](const QString&) { ++shown; });
    const QString file = Database::Name();
    ASSERT_TRUE(QFile::rename(file, file + ".aside"));
    ListViewModelManager list(model);
    list.Load(At("2024-03-13"));
    InvitationsViewModelManager invitations(model);
    Settle();
    EXPECT_EQ(shown, 2);
    ASSERT_TRUE(QFile::rename(file + ".aside", file));

    list.ViewModel().rowCount();
    invitations.ViewModel().NewInvitations();
    Settle();
    const ListViewDayList& days = list.ViewModel().Days();
    const auto day = std::ranges::find(days, At("2024-03-13"), &ListViewDay::Date);
    ASSERT_NE(day, days.end());
    EXPECT_EQ(day->CalendarItems.size(), 1u);
    EXPECT_TRUE(invitations.ViewModel().IsLoaded());
    EXPECT_EQ(invitations.ViewModel().NewInvitations().size(), 1);
    EXPECT_EQ(shown, 2);
}

TEST_F(Managers, TheListCoversTheWindowAndTakesInNewBirthdays)
{
    Synchronise();
    ListViewModelManager manager(model);
    const ListViewDayList& days = manager.ViewModel().Days();
    manager.Load(At("2024-03-13"));
    Settle();
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front().Date, model.GetExpandedRange().ExpandedStartDateTime.Date());

    int resets = 0;
    QObject::connect(&manager.ViewModel(), &ListViewModel::modelReset, [&] { ++resets; });
    model.DatabaseContentChanged();
    Settle();
    EXPECT_EQ(resets, 0);

    service->Contacts.push_back(
        {{.DisplayName = "Anna", .HasBirthDate = true, .BirthDateMonth = 3, .BirthDateDay = 20}, "anna"});
    Synchronise();
    EXPECT_EQ(std::ranges::find(days, At("2024-03-20"), &ListViewDay::Date)->CalendarItems.size(), 1u);
}

TEST_F(Managers, CollectionsNumberThePagesOfTheWindow)
{
    VirtualCollection days(model, Unit::Day), weeks(model, Unit::Week), months(model, Unit::Month),
        years(model, Unit::Year);

    EXPECT_EQ(days.GetIndex(0)->Date(), At("2019-02-25"));
    EXPECT_EQ(weeks.GetIndex(3), nullptr);
    EXPECT_EQ(weeks.GetIndex(weeks.IndexOf(At("2024-03-17 23:00")))->Date(), At("2024-03-11"));
    EXPECT_EQ(months.GetIndex(4)->Date(), At("2019-07-01"));
    EXPECT_EQ(months.IndexOf(At("2040-01-01")), months.Count() - 1);
    EXPECT_EQ(months.GetIndex(months.Count()), nullptr);
    EXPECT_EQ(years.GetIndex(0)->Date(), At("2023-01-01"));
    EXPECT_EQ(years.IndexOf(years.GetIndex(3)->Date()), 3);
}

TEST_F(Managers, ACollectionKeepsOnlyHeldAndRecentPages)
{
    VirtualCollection days(model, Unit::Day);
    const auto held = days.GetIndex(0);
    const std::weak_ptr released = days.GetIndex(1);
    EXPECT_FALSE(released.expired());

    for (int index = 2; index < 100; ++index)
        days.GetIndex(index);
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(days.GetIndex(0), held);
}

TEST_F(Managers, TheMenuButtonCountsInvitationsOnlyWhileTheMenuIsClosed)
{
    MenuBadgeViewModelManager manager(model);
    IAppointmentFields invitation = Appointment("Review", "2024-03-20 12:00");
    invitation.IsMeeting = true;
    invitation.RsvpStatus = RsvpType::NotReplied;
    service->Put({invitation});
    Synchronise();

    EXPECT_EQ(manager.ViewModel().InvitesUnansweredCount(), 1);
    EXPECT_EQ(manager.ViewModel().HamburgerCount(), 0);
    manager.ViewModel().SetHamburgerMenuVisibility(false);
    EXPECT_EQ(manager.ViewModel().HamburgerCount(), 1);
}

TEST_F(Managers, SynchronisationProgressIsMirrored)
{
    SyncProgressViewModelManager manager(model);
    SyncProgressView& view = manager.ViewModel();
    std::vector<bool> states;
    QObject::connect(&view, &SyncProgressView::isSyncingChanged, [&] { states.push_back(view.IsSyncing()); });
    Synchronise();
    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_EQ(view.SyncResultMessage(), "Up to date");

    AllSyncResults results;
    view.SetResults(results);
    EXPECT_EQ(view.SyncResultMessage(), "") << "no account was synchronised";
    EXPECT_FALSE(view.SyncResultErrors());

    results.Errors.resize(3);
    results.AllSyncResultCode = AllSyncResultCode::AccountErrors;
    view.SetResults(results);
    EXPECT_THAT(view.SyncResultMessage().toStdString(), testing::HasSubstr("3"));
    EXPECT_TRUE(view.SyncResultErrors());
}

} // namespace
} // namespace Brevant

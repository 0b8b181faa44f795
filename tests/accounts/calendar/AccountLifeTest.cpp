#include "accounts/AccountExceptions.h"
#include "accounts/calendar/AccountFixture.h"
#include "accounts/calendar/StorageManager.h"
#include "common/colors/Category.h"
#include "model/Model.h"
#include "store/managers/DebugDataManager.h"
#include "store/managers/InvitesDataManager.h"

#include <QScopeGuard>
#include <condition_variable>
#include <future>
#include <mutex>

namespace Brevant {
namespace {

using AccountLifeTest = AccountFixture;

TEST_F(AccountLifeTest, ANewAccountIsSetUpInMemoryAndStoredByInit)
{
    Service->Calendars = {
        {"home", "Home"}, {"b", "Birthdays", Category::BirthdayCategoryID}, {"x", "X", 0}, {"x", "X", 0}};
    const auto created = Factory.Connect("bert");
    const std::vector<ICalendar> listed = created->GetCalendars();
    ASSERT_EQ(listed.size(), 3u);
    created->SetCalendarCategoryID(listed[0].CalendarID, 5);
    created->SetSyncBirthdays(false);
    EXPECT_THROW(Factory.Load(created->AccountID()), Exception);

    created->Init();
    created->Init();

    const auto loaded = std::static_pointer_cast<ICalendarAccount>(Factory.Load(created->AccountID()));
    EXPECT_EQ(loaded->ProviderAccountEMail(), "bert@example.org");
    EXPECT_EQ(loaded->AccountSecurityInfo().Password, "secret");
    EXPECT_FALSE(loaded->SyncContactsBirthdays());
    std::vector<std::tuple<QString, bool, int>> calendars;
    for (const ICalendar& calendar : loaded->GetCalendars())
        calendars.emplace_back(calendar.Name, calendar.Display, calendar.CategoryID);
    EXPECT_THAT(calendars,
                ElementsAre(std::tuple("Home", true, 5), std::tuple("Birthdays", false, 22), std::tuple("X", true, 1)));
    EXPECT_FALSE(UnitOfWork("Test").Accounts.Get(created->AccountID()).AccountSecurityInfoDATA.contains("secret"));
}

TEST_F(AccountLifeTest, ReconnectingNeedsTheSameUserAndReachesOtherProcesses)
{
    const auto background = Reload();
    EXPECT_THROW(Account->UpdateSecurityInfo({}, {.UserName = "bert", .Password = "his"}),
                 AccountSecurityInfoException);
    EXPECT_THROW(Account->UpdateSecurityInfo({}, {.UserName = "anna", .Password = "wrong"}),
                 AccountAuthorizationException);
    EXPECT_EQ(Reload()->AccountSecurityInfo().Password, "secret");

    Account->UpdateSecurityInfo({}, {.UserName = "anna", .Password = "new"});
    // Writing from a copy that is out of date must not bring the old password back.
    background->SetSyncBirthdays(false);
    background->Sync({}, SyncParam(SyncReason::UserRefresh));

    EXPECT_EQ(background->AccountSecurityInfo().Password, "new");
    EXPECT_EQ(Reload()->AccountSecurityInfo().Password, "new");
}

TEST_F(AccountLifeTest, APasswordThatCannotBeDecryptedOnlyCallsForReconnecting)
{
    Add(Appointment("Unsent", "2024-03-18 09:00"));
    UnitOfWork("Test").ExecuteSql(
        R"(UPDATE Account SET AccountSecurityInfoDATA = '{"UserName":"anna","Password":"<<AAAA>>"}')");

    Account = Reload();
    EXPECT_EQ(Account->AccountSecurityInfo(), AccountSecurityInfo{.UserName = "anna"});
    Account->UpdateSecurityInfo({}, {.UserName = "anna", .Password = "secret"});

    EXPECT_THAT(Sent(), ElementsAre("add Unsent"));
}

TEST_F(AccountLifeTest, RemovingLeavesNothingOfItAndAllOfAnother)
{
    Service->Put({ThreeDays()});
    Service->Contacts = {{{.DisplayName = "Carl", .HasBirthDate = true, .BirthDateMonth = 5, .BirthDateDay = 1}, "c"}};
    Sync();
    const QStringList ofOneAccount = Shown();
    const auto other = Factory.Connect("bert");
    other->Init();
    other->Sync({}, SyncParam(SyncReason::UserRefresh));
    ASSERT_EQ(Shown().size(), 8);

    Account->Remove();

    EXPECT_EQ(Shown(), ofOneAccount);
    UnitOfWork store("Test");
    EXPECT_EQ(store.Accounts.GetAll().size(), 1u);
    EXPECT_EQ(store.Calendars.GetAll().size(), 1u);
    EXPECT_EQ(store.AppointmentItems.GetAll().size(), 1u);
    EXPECT_EQ(store.ContactItems.GetAll().size(), 1u);
}

TEST_F(AccountLifeTest, AHiddenCalendarIsNeitherShownNorSynchronisedAndComesBackInItsNewColour)
{
    const UniqueModelID id = Receive({ThreeDays()});
    const QUuid calendarID = Account->GetCalendars().front().CalendarID;
    Rename(id, "Course");
    const QStringList before = Shown();

    Account->SetCalendarDisplay(calendarID, false);
    Account->SetCalendarCategoryID(calendarID, 3);
    Requests.Take();
    Sync();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Requests.Take(), ElementsAre("sign in", "list", "contacts"));

    Account->SetCalendarDisplay(calendarID, true);
    EXPECT_EQ(Shown(), before);
    EXPECT_THAT(Index.GetUsedCategories(), ElementsAre(3));
    Account->SetCalendarCategoryID(calendarID, 7);
    EXPECT_EQ(Shown(), before);
    EXPECT_THAT(Index.GetUsedCategories(), ElementsAre(7));
}

TEST_F(AccountLifeTest, AGrowingWindowMissesNothingAndRepeatsNothing)
{
    IAppointmentFields acrossMidnight = Series("Night", "2025-12-30 23:30", RecurrencePatternDaily(1, {}));
    Receive({acrossMidnight});
    ASSERT_EQ(Shown("2025-12-01", "2027-01-01").size(), 2);

    Account->UpdateExpandedData(At("2026-01-01"), At("2026-01-03"));
    Account->UpdateExpandedData(At("2026-01-01"), At("2026-01-03"));
    // The model has not stored the new end yet: it is still busy with other accounts.
    Receive({Appointment("Late", "2026-01-02 12:00")});

    EXPECT_THAT(Shown("2025-12-01", "2027-01-01"),
                ElementsAre("12-30 23:30 Night", "12-31 23:30 Night", "01-01 23:30 Night", "01-02 12:00 Late",
                            "01-02 23:30 Night"));
}

TEST_F(AccountLifeTest, ACalendarShownOrRecolouredWhileAnEditGrowsTheWindowHasItsSeriesWithinADayToTheNewEnd)
{
    // Weekly, each of its starts kept, and one like it that ended before today, which no renewal of the account makes.
    Receive({Series("Weekly", "2024-03-04 09:00", RecurrencePatternRule("FREQ=HOURLY;INTERVAL=168", {}))});
    Receive(
        {Series("Ended", "2024-02-05 10:00", RecurrencePatternRule("FREQ=HOURLY;INTERVAL=168", {{.ByNumber = 4}}))});
    const QUuid calendarID = Account->GetCalendars().front().CalendarID;
    Account->SetCalendarDisplay(calendarID, false);
    Model model;
    model.Init(std::make_shared<ExpandedDataManager>(), std::make_shared<InvitesDataManager>(),
               std::make_shared<DebugDataManager>());
    model.Load({Account});

    // The first renewal to come is held after it has made its rows; the others pass.
    std::mutex mutex;
    std::condition_variable turned;
    bool isHeld = false;
    bool isLetGo = false;
    SetRenewalWriting([&] {
        std::unique_lock lock(mutex);
        if (std::exchange(isHeld, true))
            return;
        turned.notify_all();
        turned.wait(lock, [&] { return isLetGo; });
    });
    const auto restore = qScopeGuard([] { SetRenewalWriting({}); });

    const struct
    {
        std::function<void()> Change;
        const char* FarAhead;
        const char* GrownFrom;
        const char* GrownTo;
        qsizetype Mondays;
    } cases[] = {
        {[&] { model.SetCalendarDisplay(calendarID, true); }, "2026-06-01 10:00", "2026-01-01", "2026-06-02", 22},
        {[&] { model.SetCalendarCategoryID(calendarID, 3); }, "2026-09-01 10:00", "2026-06-02", "2026-09-02", 13},
    };
    for (const auto& [change, farAhead, grownFrom, grownTo, mondays] : cases) {
        {
            const std::scoped_lock lock(mutex);
            isHeld = isLetGo = false;
        }
        std::future<void> changing = std::async(std::launch::async, change);
        {
            std::unique_lock lock(mutex);
            ASSERT_TRUE(turned.wait_for(lock, std::chrono::seconds(30), [&] { return isHeld; }));
        }
        UniqueModelID id;
        model.AddAppointment(Account->GetCalendars().front(), Appointment("Far", farAhead), id);
        ASSERT_EQ(model.GetExpandedRange().ExpandedEndDateTime, At(grownTo));
        {
            const std::scoped_lock lock(mutex);
            isLetGo = true;
        }
        turned.notify_all();
        changing.get();

        EXPECT_EQ(Shown(grownFrom, grownTo).filter("Weekly").size(), mondays) << grownTo;
        EXPECT_EQ(Shown("2024-02-01", "2024-03-01").filter("Ended").size(), 4) << grownTo;
    }
}

TEST_F(AccountLifeTest, ResettingTheHistoryForgetsTheChangeMarkers)
{
    Receive({ThreeDays()});
    ASSERT_EQ(UnitOfWork("Test").Calendars.GetAll().front().SyncState, "1");
    Account->ResetHistory();
    EXPECT_TRUE(UnitOfWork("Test").Calendars.GetAll().front().SyncState.isNull());
}

} // namespace
} // namespace Brevant

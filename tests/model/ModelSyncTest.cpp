/*
 * Drives whole sync runs through the model and checks their result codes, announcements and
 * locking. A test scripts the accounts' OnSync callbacks, which run inside the sync, and so can
 * look at the model or act on it while a run is under way. Afterwards it compares the returned
 * results, the number of syncs per account and the fixture's event list. One stop source serves
 * all runs of a test, so once stop is requested, later runs of that test are cancelled too.
 */
#include "ModelFixture.h"
#include "platform/Connectivity.h"

#include <future>
#include <latch>

namespace Brevant {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

struct ModelSyncTest : ModelFixture
{
    // Expects the run to begin: the model returns an empty optional for a token that is already
    // stopped, and value() would then throw. Tests of that case call the model directly.
    AllSyncResults Sync(SyncParam param = SyncParam(SyncReason::UserRefresh))
    {
        return model.Sync(stop.get_token(), std::move(param)).value();
    }

    std::vector<int> SyncCounts() const { return {first->Syncs, second->Syncs, third->Syncs}; }

    std::stop_source stop;
};

TEST_F(ModelSyncTest, AccountsRunSideBySideAndReportInListOrder)
{
    // The first account waits for both others, so accounts run one after another in list order
    // would hang here. It also finishes last, yet must come first in the results.
    std::latch othersDone(2);
    first->OnSync = [&](auto&) { othersDone.wait(); };
    second->OnSync = third->OnSync = [&](AccountSyncResult& result) {
        result.Added = 2;
        othersDone.count_down();
    };

    const AllSyncResults results = Sync();

    const auto from = [](const Account& account) { return testing::Field(&SyncResult::SyncResultName, account->User); };
    EXPECT_THAT(results.AccountSyncResults, ElementsAre(from(first), from(second), from(third)));
    EXPECT_EQ(results.Added, 4);
    EXPECT_EQ(results.AllSyncResultCode, AllSyncResultCode::Succes);
    EXPECT_THAT(events, ElementsAre("nothing", "finished"));
}

TEST_F(ModelSyncTest, OnlyACleanRunOfAllAccountsMovesTheSuccessTime)
{
    const DateTime firstSuccess = At("2024-03-15 12:00");
    EXPECT_EQ(Sync().LastFullSyncSuccesDateTime, firstSuccess);
    clock.Advance(TimeSpan::FromHours(1));

    // The calendar decides over the account: AccountToSync names the third, but the calendar
    // belongs to the second, and that one's count goes from 1 to 2. Such a partial run succeeds
    // without moving the success time.
    SyncParam oneCalendar(SyncReason::UserAction);
    oneCalendar.AccountToSync = third;
    oneCalendar.CalendarToSync = second->Calendar;
    EXPECT_EQ(Sync(oneCalendar).LastFullSyncSuccesDateTime, firstSuccess);
    EXPECT_THAT(SyncCounts(), ElementsAre(1, 2, 1));

    second->OnSync = [](auto& result) { result.AccountSyncResultCode = AccountSyncResultCode::AuthorizationError; };
    const AllSyncResults refused = Sync();
    EXPECT_EQ(refused.AllSyncResultCode, AllSyncResultCode::AccountErrors);
    EXPECT_EQ(refused.LastFullSyncSuccesDateTime, firstSuccess);
}

TEST_F(ModelSyncTest, AnAccountThatThrowsFailsTheRunAndTheOthersAreStillGathered)
{
    first->OnSync = [](auto&) { throw std::runtime_error("broken"); };

    const AllSyncResults results = Sync();

    EXPECT_EQ(results.AllSyncResultCode, AllSyncResultCode::AccountErrors);
    EXPECT_EQ(results.LastFullSyncSuccesDateTime, std::nullopt);
    // What an account throws is filed under "All" and not under the account, which leaves no
    // result of its own. Hence only two account results below.
    EXPECT_THAT(results.Errors, ElementsAre(testing::FieldsAre("All", "broken", _)));
    EXPECT_EQ(results.AccountSyncResults.size(), 2u);
}

TEST_F(ModelSyncTest, OfflineNoAccountIsCalledButTheRunIsAnnounced)
{
    Connectivity::Override(ConnectivityLevel::NoNetwork);
    EXPECT_EQ(Sync().AllSyncResultCode, AllSyncResultCode::NoNetwork);
    Connectivity::Override(ConnectivityLevel::NoInternet);
    EXPECT_EQ(Sync().AllSyncResultCode, AllSyncResultCode::NoInternet);

    EXPECT_THAT(SyncCounts(), ElementsAre(0, 0, 0));
    EXPECT_THAT(events, ElementsAre("nothing", "finished", "nothing", "finished"));
}

TEST_F(ModelSyncTest, CancellingWinsOverErrorsAndACancelledRunNeverBegins)
{
    // The error alone would give AccountErrors. The stop request comes from within the run, and
    // the counts below show that the other accounts were still called once.
    first->OnSync = [&](AccountSyncResult& result) {
        result.AddError("failed", "");
        stop.request_stop();
    };
    EXPECT_EQ(Sync().AllSyncResultCode, AllSyncResultCode::Cancelled);

    events.clear();
    // The token is still stopped from the run above, so this one returns empty, announces nothing
    // and calls no account.
    EXPECT_FALSE(model.Sync(stop.get_token(), SyncParam(SyncReason::Startup)));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(SyncCounts(), ElementsAre(1, 1, 1));
    EXPECT_THAT(home.ErrorReports(), IsEmpty());
}

TEST_F(ModelSyncTest, ListenersSeeTheEarlierStateAndCannotBreakTheRun)
{
    // SyncFinished is raised before the model stores the results and leaves the syncing state. The
    // exception ends up as one error report and does not reach the caller.
    const auto failing = model.SyncFinished.Subscribe([&](const AllSyncResults&) {
        EXPECT_TRUE(model.IsSyncing());
        EXPECT_FALSE(model.LastSyncResults());
        throw Exception("listener");
    });

    EXPECT_EQ(Sync().AllSyncResultCode, AllSyncResultCode::Succes);

    EXPECT_FALSE(model.IsSyncing());
    EXPECT_TRUE(model.LastSyncResults());
    EXPECT_EQ(home.ErrorReports().size(), 1u);
}

TEST_F(ModelSyncTest, GivesUpOnAnotherProcesssLockAndStaysUsable)
{
    SyncParam impatient(SyncReason::BackgroundInterval);
    impatient.MaxLockWaitMs = 20;
    {
        // The inner block holds the lock for just the first attempt. Its release at the closing
        // brace lets the second attempt succeed with the same short wait.
        const auto otherProcess = MutexLock::CreateLock(MutexLockType::Synchronisation);
        EXPECT_THROW(Sync(impatient), MutexLockedException);
        EXPECT_THAT(events, IsEmpty());
    }
    EXPECT_EQ(Sync(impatient).AllSyncResultCode, AllSyncResultCode::Succes);
}

TEST_F(ModelSyncTest, RemovingAnAccountWaitsForTheRunButAnEditDoesNot)
{
    // Declared outside the callback on purpose: the destructor of a future from std::async waits
    // for its task, and the removal waits for the run, so a local one would block both forever.
    std::future<void> removal;
    first->OnSync = [&](auto&) {
        removal = std::async(std::launch::async, [&] { model.RemoveAccount(first); });
        UniqueModelID id;
        model.AddAppointment(first->Calendar, {}, id);
        // The timeout proves that the removal is still waiting, while the edit on the line above
        // has already returned inside the same run.
        EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    };

    Sync();
    removal.get();

    EXPECT_TRUE(first->Removed);
    EXPECT_THAT(model.Accounts(), ElementsAre(second, third));
    // The first "nothing" comes from the edit, whose mock returns an empty range. The next two
    // words belong to the run and "all" to the removal after it.
    EXPECT_THAT(events, ElementsAre("nothing", "nothing", "finished", "all"));
}

TEST_F(ModelSyncTest, TheWindowGrowsBeforeTheAccountsRunOnceItLagsMoreThanAMonth)
{
    // The target is now 15 May 2026, exactly one month past the stored end, which is not yet
    // enough to widen the window. One day later it is.
    clock.Set(At("2024-04-15 12:00"));
    Sync();
    EXPECT_EQ(WindowEnd(), At("2026-04-15"));

    clock.Set(At("2024-04-16 12:00"));
    // Accounts are asked for the added slice only, from the old end to the new one, not for the
    // whole window.
    for (const Account& account : {first, second, third})
        EXPECT_CALL(*account, UpdateExpandedData(At("2026-04-15"), At("2026-05-16")));
    first->OnSync = [&](auto&) { EXPECT_EQ(WindowEnd(), At("2026-05-16")); };
    Sync();
    EXPECT_THAT(events, ElementsAre("nothing", "finished", "all", "finished"));
}

TEST_F(ModelSyncTest, ASliceThatOneAccountFailedToExpandIsTriedAgain)
{
    // The target becomes 1 July 2026. The first account's failure does not stop the third from
    // being asked and does not spoil the sync's result, but the end stays put so that the slice is
    // not lost.
    clock.Set(At("2024-06-01"));
    EXPECT_CALL(*first, UpdateExpandedData).WillRepeatedly(testing::Throw(Exception("disk")));
    EXPECT_CALL(*third, UpdateExpandedData).Times(testing::AtLeast(1));
    EXPECT_EQ(Sync().AllSyncResultCode, AllSyncResultCode::Succes);
    EXPECT_EQ(WindowEnd(), At("2026-04-15"));

    // Of several matching expectations gmock takes the newest, so this one replaces the throwing
    // one. It demands the slice from the old end again.
    EXPECT_CALL(*first, UpdateExpandedData(At("2026-04-15"), At("2026-07-01")));
    Sync();
    EXPECT_EQ(WindowEnd(), At("2026-07-01"));
}

} // namespace
} // namespace Brevant

/*
 * Runs whole syncs of an account against a test service and checks which requests were made, what
 * was stored and what the result reports. A test prepares the service's data or arms a failure or
 * action for a named request, syncs, and then compares the request log, the visible items and
 * sometimes the database itself. The log is emptied by reading it, so tests discard earlier
 * requests before the run they examine. Time moves only when a test moves the clock, and SQLite
 * triggers stand in for a failing store or record how rows were written.
 */
#include "accounts/AccountExceptions.h"
#include "accounts/calendar/AccountFixture.h"
#include "common/colors/Category.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"

#include <QScopeGuard>

namespace Brevant {
namespace {

using CalendarSyncTest = AccountFixture;

TEST_F(CalendarSyncTest, TheReasonDecidesTheSteps)
{
    ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes.Set(0);
    // Only the startup run asks for the calendar list. A run caused by a notification just
    // receives: the appointment added before it stays unsent, and neither contacts nor
    // subscriptions are touched.
    const std::pair<SyncReason, QStringList> cases[] = {
        {SyncReason::Startup,
         {"sign in", "list", "add New", "receive Home", "subscribe Home", "contacts", "subscribe account"}},
        {SyncReason::BackgroundInterval,
         {"sign in", "add New", "receive Home", "subscribe Home", "contacts", "subscribe account"}},
        {SyncReason::BackgroundNotification, {"sign in", "receive Home"}},
    };
    for (const auto& [reason, requests] : cases) {
        Add(Appointment("New", "2024-03-18 09:00"));
        // Four days make the subscriptions due again before each run, so their absence from the
        // notification run is due to the reason and not to the date.
        Time.Advance(TimeSpan::FromDays(4));
        Sync(reason);
        EXPECT_EQ(Requests.Take(), requests);
    }
}

TEST_F(CalendarSyncTest, OneCalendarCanBeAskedFor)
{
    Service->Calendars.push_back({"work", "Work"});
    // The new calendar has to be stored by a full sync before it can be picked from the account's
    // calendars below.
    Sync();
    Requests.Take();
    SyncParam param(SyncReason::UserAction);
    param.CalendarToSync = Account->GetCalendars().at(1);

    Account->Sync({}, param);

    // Naming a calendar drops the list request and the receive of Home, but contacts are still
    // fetched.
    EXPECT_THAT(Requests.Take(), ElementsAre("sign in", "receive Work", "contacts"));
}

TEST_F(CalendarSyncTest, AnIntervalRunReceivesOnceAnIntervalEvenAfterAFailure)
{
    auto& interval = ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes;
    interval.Set(480);
    // The failed receive still counts as the start of the interval, so the next one is due 480
    // minutes after this run.
    Requests.Fail("receive");
    Sync();
    // The first request, the sign-in, is cut off, so an empty answer means that the run went no
    // further.
    const auto receivesAfter = [&](int minutes) {
        Time.Advance(TimeSpan::FromMinutes(minutes));
        Requests.Take();
        Sync(SyncReason::BackgroundInterval);
        return Requests.Take().mid(1);
    };

    // The logged modules are a setting of the whole process. The guard puts them back when the
    // test ends, so that other tests are not affected.
    const unsigned modules = Logger::ModulesToLog.exchange(unsigned(Module::Synchronisation));
    const auto restore = qScopeGuard([&] { Logger::ModulesToLog = modules; });
    EXPECT_THAT(receivesAfter(479), IsEmpty());
    EXPECT_EQ(
        Home.LogLines().filter("SYNC CalDAV - Home - SYNC SKIPPED BackgroundInterval,2024-03-15 10:00:00,480").size(),
        1);
    // The waits add up: 479 + 1 = 480 minutes since the failed run, which is exactly when the next
    // receive is due.
    EXPECT_THAT(receivesAfter(1), ElementsAre("receive Home", "contacts"));
    // Without an interval no background run receives, however long ago the last one was.
    interval.Set(std::nullopt);
    EXPECT_THAT(receivesAfter(9999), IsEmpty());

    // Without a push that reaches this computer, "whenever a change is reported" receives at every run.
    interval.Set(0);
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(receivesAfter(55), testing::IsSupersetOf({"receive Home", "contacts"}));
}

TEST_F(CalendarSyncTest, ChangesOfTheServiceArriveWithTheirCountsAndDates)
{
    MemoryEvent moved = Service->Put({Appointment("Moved", "2024-03-18 09:00")});
    const MemoryEvent deleted = Service->Put({Appointment("Deleted", "2024-03-19 09:00")});
    Service->Put({Appointment("Kept", "2024-05-01 09:00")});
    EXPECT_THAT(CountsOf(Sync()), ElementsAre(3, 0, 0));
    const UniqueModelID id = Items().front().UniqueModelID;

    // The known id makes this a change of the first event instead of a new one, so the stored item
    // must keep its own id.
    Service->Put({Appointment("Moved", "2024-03-25 09:00"), moved.Id});
    Service->Delete(deleted.Id);
    const AccountSyncResult result = Sync();

    EXPECT_THAT(CountsOf(result), ElementsAre(0, 1, 1));
    EXPECT_THAT(Shown(), ElementsAre("03-25 09:00 Moved", "05-01 09:00 Kept"));
    EXPECT_EQ(Items().front().UniqueModelID, id);
    // A moved event touches two places, the day it left and the day it went to. The untouched
    // event of 1 May lies outside the range, and a further run without changes reports no range at
    // all.
    EXPECT_TRUE(result.UpdateRange.IsUpdated(At("2024-03-18"), At("2024-03-19")));
    EXPECT_TRUE(result.UpdateRange.IsUpdated(At("2024-03-25"), At("2024-03-26")));
    EXPECT_FALSE(result.UpdateRange.IsUpdated(At("2024-04-01"), At("2024-06-01")));
    EXPECT_TRUE(Sync().UpdateRange.IsNone());
}

TEST_F(CalendarSyncTest, APendingEditOutlastsAChangeOfTheServiceButNotADeletion)
{
    Rename(Receive({Appointment("A", "2024-03-18 09:00"), "a"}), "My A");
    // Armed before B is received, so that an attempt to send "My A" during that run fails and the
    // edit stays pending.
    Requests.Fail("update");
    Rename(Receive({Appointment("B", "2024-03-18 10:00"), "b"}), "My B");
    Add(Appointment("Unsent", "2024-03-18 11:00"));
    Service->Put({Appointment("Their A", "2024-03-18 09:00"), "a"});
    Service->Delete("b");

    // A notification run receives without sending first, so the service's changes meet edits that
    // are still pending.
    Sync(SyncReason::BackgroundNotification);

    // The local name of A wins over the service's. B was deleted there and disappears together
    // with its edit, so no update for it is sent afterwards.
    EXPECT_THAT(Shown(), ElementsAre("03-18 09:00 My A", "03-18 11:00 Unsent"));
    EXPECT_THAT(Sent(), ElementsAre("update My A", "add Unsent"));
}

TEST_F(CalendarSyncTest, AnUnreadableItemKeepsItsStoredCopyAndStopsNothing)
{
    Receive({Appointment("Known", "2024-03-18 09:00"), "1"});
    // The last value marks the event as unreadable. Event 1 has a stored copy to fall back on,
    // event 2 has none and therefore does not appear.
    Service->Put({Appointment("Known, now odd", "2024-03-18 09:00"), "1", {}, {}, {}, false, true});
    Service->Put({Appointment("Odd", "2024-03-18 10:00"), "2", {}, {}, {}, false, true});
    Service->Put({Appointment("Fine", "2024-03-18 11:00"), "3"});

    const AccountSyncResult result = Sync();

    EXPECT_THAT(ErrorsOf(result), ElementsAre("Unreadable event 1", "Unreadable event 2"));
    EXPECT_EQ(result.AccountSyncResultCode, AccountSyncResultCode::Errors);
    EXPECT_THAT(Shown(), ElementsAre("03-18 09:00 Known", "03-18 11:00 Fine"));
}

TEST_F(CalendarSyncTest, ALargeReceiveMakesItsRowsInSeveralPlacesAndReportsEachUnreadableItem)
{
    for (int i = 0; i < 700; ++i) {
        // Spreads the events over days 01 to 28, padded to two digits: event 30 falls on 1 + 30 %
        // 28 = 3, that is "2024-03-03 09:00".
        const QString day = QString("2024-03-%1 09:00").arg(1 + i % 28, 2, 10, QChar('0'));
        Service->Put({Appointment("Event " + QString::number(i), day.toUtf8().constData()),
                      QString::number(i),
                      {},
                      {},
                      {},
                      false,
                      i % 300 == 7});
    }
    Service->Put(
        {Series("Weekly", "2024-03-04 10:00", RecurrencePatternWeekly(1, {{.ByNumber = 4}}, {DayOfWeek::Monday})),
         "series"});

    const AccountSyncResult result = Sync();

    // Once each, in the order in which the service lists them: by the text of their ids.
    EXPECT_THAT(ErrorsOf(result), ElementsAre("Unreadable event 307", "Unreadable event 607", "Unreadable event 7"));
    // Of the 700 events, 7, 307 and 607 are unreadable. The other 697 and the series make 698
    // items, while the expanded table has one row for each single event and four for the series.
    EXPECT_EQ(CountsOf(result)[0], 698);
    EXPECT_EQ(UnitOfWork("Test").DbConnection().Scalar<int>("SELECT count(*) FROM CIExpanded_data"), 697 + 4);
    EXPECT_THAT(Shown().filter("Weekly"),
                ElementsAre("03-04 10:00 Weekly", "03-11 10:00 Weekly", "03-18 10:00 Weekly", "03-25 10:00 Weekly"));
}

// The window's end can move while a receive is under way. Rows have to be made up to the end that
// is valid when they are written, or the appointment of June 2026 would be stored but not shown.
TEST_F(CalendarSyncTest, AnItemReceivedAfterTheWindowWidenedIsExpandedToTheNewEnd)
{
    Service->Put({Appointment("Far ahead", "2026-06-01 10:00")});
    // After the receive began, before its rows are made and written.
    Requests.Before("receive Home", [&] { Index.UpdateEndDateTime(At("2027-01-01")); });
    Sync();
    EXPECT_THAT(Shown("2026-01-01", "2027-01-01"), ElementsAre("06-01 10:00 Far ahead"));
}

TEST_F(CalendarSyncTest, OnlyWhatTheServiceSentIsCommittedWithoutWaitingForTheDisk)
{
    // The level of the transaction that wrote each row: 1 is NORMAL, 2 FULL.
    UnitOfWork store("Test");
    store.ExecuteSql("CREATE TABLE Written(Subject, Synchronous)");
    for (const QString change : {"INSERT", "UPDATE"}) {
        store.ExecuteSql("CREATE TRIGGER Written" + change + " AFTER " + change +
                         " ON AppointmentItem BEGIN INSERT INTO Written SELECT NEW.Subject, synchronous FROM "
                         "pragma_synchronous; END");
    }

    Rename(Receive({Appointment("Received", "2024-03-18 09:00"), "r"}), "Renamed");
    Add(Appointment("Added", "2024-03-18 10:00"));
    // Read before anything is sent, because sending may write rows again. These first three rows
    // are also why the later query starts after rowid 3.
    const std::vector<QString> edits = store.DbConnection().Column<QString>("SELECT Subject || ' ' || Synchronous "
                                                                            "FROM Written");
    EXPECT_THAT(Sent(), ElementsAre("update Renamed", "add Added"));
    Service->Put({Appointment("Changed there", "2024-03-18 09:00"), "r"});
    Sync();

    EXPECT_THAT(edits, ElementsAre("Received 1", "Renamed 2", "Added 2"));
    // How often sending rewrites the user's own items is left open; each such write must be at
    // level 2. What the service sent can be received again after a power loss, but an edit made
    // here could not.
    EXPECT_THAT(
        store.DbConnection().Column<QString>("SELECT Subject || ' ' || Synchronous FROM Written WHERE rowid > 3"),
        testing::Each(testing::AnyOf("Renamed 2", "Added 2", "Changed there 1")));
    EXPECT_EQ(store.DbConnection().Scalar<int>("SELECT count(*) FROM Written WHERE Subject = 'Changed there'"), 1);
}

TEST_F(CalendarSyncTest, AReceiveThatBreaksOffIsCompletedByTheNext)
{
    // With push on, a later step writes the calendar's row: it must not carry the marker of the failed receive.
    ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes.Set(0);
    constexpr size_t kMoreThanOneBatch = 1500;
    for (size_t i = 0; i < kMoreThanOneBatch; ++i)
        Service->Put({Appointment("Event", "2024-03-18 09:00")});
    Service->Put({Appointment("Last", "2024-03-19 09:00"), "z"});
    // Only the row named "Last" is refused, so the receive breaks off after other events have been
    // handled. The next run must fetch what is missing without storing anything twice, which the
    // final count of 1501 shows.
    UnitOfWork("Test").ExecuteSql("CREATE TRIGGER Full BEFORE INSERT ON AppointmentItem WHEN NEW.Subject = 'Last' "
                                  "BEGIN SELECT RAISE(ABORT, 'full'); END");

    EXPECT_EQ(ErrorsOf(Sync()).size(), 1);
    UnitOfWork("Test").ExecuteSql("DROP TRIGGER Full");
    EXPECT_THAT(ErrorsOf(Sync()), IsEmpty());

    EXPECT_EQ(Items().size(), kMoreThanOneBatch + 1);
}

TEST_F(CalendarSyncTest, TheCalendarListFollowsTheServiceAndKeepsTheUsersChoices)
{
    Service->Calendars.push_back({"old", "Old"});
    Service->Put({Appointment("Of old", "2024-03-18 09:00")}, "old");
    Receive({Appointment("Of home", "2024-03-18 10:00")});
    // Gives Home category 1 as the user's choice, which the renaming to "House" must not undo.
    Account->SetCalendarCategoryID(Account->GetCalendars().front().CalendarID, 1);
    Service->Calendars = {
        {"home", "House"}, {"b", "Birthdays", Category::BirthdayCategoryID}, {"x", "X", 0}, {"y", "Y", 0}};

    const AccountSyncResult result = Sync();

    std::vector<std::tuple<QString, bool, int>> calendars;
    for (const ICalendar& calendar : Account->GetCalendars())
        calendars.emplace_back(calendar.Name, calendar.Display, calendar.CategoryID);
    // Birthdays arrive hidden and keep their category 15. X and Y come with category 0, which is
    // replaced by one of their own: 1 belongs to Home, so they get 2 and 3.
    EXPECT_THAT(calendars, ElementsAre(std::tuple("House", true, 1), std::tuple("Birthdays", false, 15),
                                       std::tuple("X", true, 2), std::tuple("Y", true, 3)));
    // These are calendars: three new, Home renamed and Old deleted. The event that vanished with
    // Old is not counted separately.
    EXPECT_THAT(CountsOf(result), ElementsAre(3, 1, 1));
    EXPECT_THAT(Shown(), ElementsAre("03-18 10:00 Of home"));
    EXPECT_EQ(result.UpdateRange, UpdateRange::All());
}

TEST_F(CalendarSyncTest, AStoreFailureLeavesTheCalendarListAsItWas)
{
    const std::vector<ICalendar> before = Account->GetCalendars();
    Service->Calendars = {{"home", "House"}, {"new", "New"}};
    UnitOfWork("Test").ExecuteSql(
        "CREATE TRIGGER Full BEFORE INSERT ON Calendar BEGIN SELECT RAISE(ABORT, 'full'); END");

    EXPECT_EQ(Sync().AllErrors().at(0).SyncResultName, "CalendarList");
    // The renaming of Home must be undone too, although only the insertion of the new calendar
    // failed. The run then goes on to receive with the old list.
    EXPECT_EQ(Account->GetCalendars(), before);
    EXPECT_THAT(Requests.Take(), testing::Contains("receive Home"));
}

TEST_F(CalendarSyncTest, TheCodeTellsHowTheRunEnded)
{
    using enum AccountSyncResultCode;
    const auto refuse = [] { throw AccountAuthorizationException({}, "Not authorized"); };
    // A cancellation counts as one only if a stop was requested. The same exception without that
    // request, as in the third case, is an ordinary error and the run continues with the contacts.
    const auto cancel = [&] {
        Cancel.request_stop();
        throw OperationCanceledException();
    };
    const struct
    {
        const char* Request;
        RequestLog::Action Action;
        AccountSyncResultCode Code;
        QStringList Requests;
        AccountSyncResultCode LastCode;
    } cases[] = {
        {"sign in", refuse, AuthorizationError, {"sign in"}, AuthorizationError},
        {"sign in", [] { throw Exception("Down"); }, Errors, {"sign in"}, Errors},
        {"receive",
         [] { throw OperationCanceledException(); },
         Errors,
         {"sign in", "list", "receive Home", "contacts"},
         Errors},
        {"receive", [] {}, Succes, {"sign in", "list", "receive Home", "contacts"}, Succes},
        {"receive", cancel, Cancelled, {"sign in", "list", "receive Home"}, Succes},
    };
    for (const auto& test : cases) {
        // An armed action is used up by one request, which is why the cases after the two failed
        // sign-ins get past the sign-in.
        Requests.Before(test.Request, test.Action);
        const AccountSyncResult result = Sync();
        EXPECT_EQ(result.AccountSyncResultCode, test.Code);
        EXPECT_EQ(result.AllErrors().size(), test.Code == Succes || test.Code == Cancelled ? 0u : 1u);
        EXPECT_EQ(Requests.Take(), test.Requests);
        // A cancelled run does not replace the last result: the successful case before it still
        // shows. That case must therefore precede it, and the cancelled one stands last because
        // nothing here withdraws the stop request.
        EXPECT_EQ(Account->LastSyncResult()->AccountSyncResultCode, test.LastCode);
    }
}

TEST_F(CalendarSyncTest, ACancelledRunStillReportsWhatItStored)
{
    Service->Put({Appointment("Lunch", "2024-03-18 12:00")});
    // The stop comes after the service has answered, so the event is stored and views must still
    // learn which days changed.
    Requests.After("receive", [&] { Cancel.request_stop(); });
    EXPECT_TRUE(Sync().UpdateRange.IsUpdated(At("2024-03-18"), At("2024-03-19")));
}

TEST_F(CalendarSyncTest, AFailingSubscriptionBacksOffUntilItSucceeds)
{
    // Reads the row anew at each call, so that the checks see what the last run saved.
    const auto stored = [] { return UnitOfWork("Test").Calendars.GetAll().front(); };
    Sync();
    EXPECT_THAT(Requests.Take().filter("subscribe"), IsEmpty());
    ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes.Set(0);

    DateTime now = At("2024-03-15 10:00");
    // The wait doubles with each failure, from 30 to 1920 minutes; the next doubling, 3840, is
    // capped at 2880, which is two days.
    for (const int minutes : {30, 60, 120, 240, 480, 960, 1920, 2880, 2880}) {
        Requests.Fail("subscribe Home");
        EXPECT_EQ(ErrorsOf(Sync()).size(), 1);
        ASSERT_EQ(stored().NextNotificationSubscriptionDateTime, now.AddMinutes(minutes));
        Requests.Take();
        // A second run at the same moment must not try again, since the wait has only just begun.
        Sync();
        EXPECT_FALSE(Requests.Take().contains("subscribe Home"));
        // One minute past the due time, so that the next round's attempt is made.
        Time.Set(now = now.AddMinutes(minutes + 1));
    }

    // A subscription that exists already counts as success: no error is reported and the error
    // count returns to 0.
    Requests.Before("subscribe Home", [] { throw AccountSubscriptionAlreadyExistsException("Exists"); });
    EXPECT_THAT(ErrorsOf(Sync()), IsEmpty());
    // The clock stands one minute past the due time, so the three days are counted from the due
    // time and not from the clock.
    EXPECT_EQ(stored().NextNotificationSubscriptionDateTime, now.AddMinutes(-1).AddDays(3));
    EXPECT_EQ(stored().NotificationSubscriptionErrorCount, 0);

    Time.Advance(TimeSpan::FromDays(3));
    Sync();
    EXPECT_EQ(stored().NotificationSubscriptionProviderID, "subscription of Home");
}

} // namespace
} // namespace Brevant

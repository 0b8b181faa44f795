/*
 * Tests how calendar items come from the mailbox to the device. A synchronisation lists the
 * changes of a folder page by page with SyncFolderItems, fetches the items it needs with GetItem,
 * and stores a sync state from which the next run goes on. The tests fill the service,
 * synchronise, and compare the counts, the agenda and the requests sent. Many of them make the
 * service fail or forget its sync states, since a listing from the beginning has to work out by
 * itself what was deleted.
 */
#include "ExchangeFixture.h"
#include "common/settings/ApplicationSettings.h"
#include "providers/exchange/ExchangeAccount.h"
#include "store/UnitOfWork.h"
#include "store/managers/DebugDataManager.h"

#include <QDir>
#include <QTemporaryDir>
#include <set>

namespace Brevant {
namespace {

class ReceiveTest : public ExchangeFixture
{
protected:
    // Reads the state from the store, not from the account in memory, so it shows what a restart
    // would find. The first calendar is the default one.
    QString SyncState() { return UnitOfWork("Test").Calendars.GetAll(Account().AccountID()).at(0).SyncState; }

    void PutSingles(int count)
    {
        // The items go round the ten days from 16 to 25 August, so 120 of them make twelve a day.
        for (int i = 0; i < count; ++i)
            Service.Put(Single(QString("e%1").arg(i), 16 + i % 10));
    }

    /// The number of changes of each SyncFolderItems answer is not visible here, so the ids fetched tell it.
    std::vector<int> FetchedPerPage(const std::vector<SentRequest>& requests)
    {
        std::vector<int> pages;
        for (const SentRequest& request : requests) {
            // A listing opens a new page, and the fetches after it count towards that page: one
            // listing and five fetches of ten give 50. A fetch before the first listing is
            // ignored, as there is no last page to add to.
            if (request.Operation == "SyncFolderItems")
                pages.push_back(0);
            else if (request.Operation == "GetItem" && !pages.empty())
                pages.back() += request.Count("ItemId");
        }
        return pages;
    }
};

TEST_F(ReceiveTest, PagesByFiftyAndFetchesInBatchesOfTen)
{
    PutSingles(120);
    Connect();
    // The counts are items added, changed and deleted, in this order.
    EXPECT_EQ(CountsOf(Sync()), "120,0,0");

    const auto requests = Service.TakeRequests();
    EXPECT_THAT(FetchedPerPage(requests), ElementsAre(50, 50, 20));
    for (const SentRequest& request : requests) {
        if (request.Operation == "GetItem") {
            EXPECT_LE(request.Count("ItemId"), 10);
            EXPECT_EQ(request.Count("FieldURI"), 27);
            EXPECT_EQ(request.Texts("BodyType"), QStringList{"Text"});
        }
    }
    const auto syncs = Service.TakeRequests("SyncFolderItems");
    // An even share of the 120 items: twelve on each of the ten days.
    EXPECT_EQ(Agenda("2023-08-16", "2023-08-17").size(), 12);
}

TEST_F(ReceiveTest, WritesTheRequestsItReceivesToAFolder)
{
    QTemporaryDir folder;
    Service.RequestFolder = folder.path();
    Service.Put(Single("One", 21));
    Connect();
    // Drops the requests of the connect, so that the connections counted below are those of the
    // synchronisation. The files already written stay in the folder.
    Service.TakeRequests();
    Sync();
    // The server signs in per connection, so one serves the whole synchronisation.
    std::set<int> connections;
    for (const SentRequest& request : Service.TakeRequests())
        connections.insert(request.Connection);
    EXPECT_EQ(connections.size(), 1);

    QStringList operations;
    // Sorted by name, the files are in the order received. The part up to the first dash and the
    // ending are cut off, which leaves the operation.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files, QDir::Name))
        operations += name.section('-', 1).section('.', 0, 0);
    // Connecting accounts for one GetUserOofSettings, so the second comes from the
    // synchronisation, which checks the mailbox again before it lists.
    EXPECT_THAT(operations, ElementsAre("GetUserOofSettings", "FindFolder", "GetUserOofSettings", "FindFolder",
                                        "SyncFolderItems", "GetItem"));
}

TEST_F(ReceiveTest, AFullPageThatHoldsTheLastChangeEndsTheListing)
{
    PutSingles(50);
    Connect();
    Sync();
    const auto syncs = Service.TakeRequests("SyncFolderItems");
    // The page is full with 50 items, yet no second request follows: what the server says about
    // the end decides, not the size of the page.
    ASSERT_EQ(syncs.size(), 1);
    // A first listing has no state to send.
    EXPECT_THAT(syncs[0].Texts("SyncState"), IsEmpty());
    EXPECT_EQ(syncs[0].Attributes("DistinguishedFolderId", "Id"), QStringList{"calendar"});
    // The listing asks for this one extra property, by which cancelled items can be left out
    // without fetching them.
    EXPECT_EQ(syncs[0].Attributes("FieldURI", "FieldURI"), QStringList{"calendar:IsCancelled"});
    EXPECT_EQ(Shown().size(), 50);
}

TEST_F(ReceiveTest, GoesOnWhileTheServerSaysMoreRemain)
{
    // Pages of 30, 30 and 10 make three requests. The first is shorter than the fifty the client
    // could take, which must not be read as the end.
    Service.MaxPageSize = 30;
    PutSingles(70);
    Connect();
    EXPECT_EQ(CountsOf(Sync()), "70,0,0");
    EXPECT_EQ(Service.TakeRequests("SyncFolderItems").size(), 3);
}

TEST_F(ReceiveTest, LeavesOldSinglesAndCancelledItemsUnfetched)
{
    const QString old = Service.Put("<Subject>Old</Subject><Start>2022-12-01T10:00:00Z</Start>"
                                    "<End>2022-12-01T11:00:00Z</End><CalendarItemType>Single</CalendarItemType>");
    // The series began long before the history window but has no end, so it still has occurrences
    // to show and must be fetched.
    Service.Put(
        "<Subject>Daily</Subject><Start>2020-01-01T08:00:00Z</Start><End>2020-01-01T09:00:00Z</End>"
        "<CalendarItemType>RecurringMaster</CalendarItemType><Recurrence><DailyRecurrence><Interval>1</Interval>"
        "</DailyRecurrence><NoEndRecurrence><StartDate>2020-01-01</StartDate></NoEndRecurrence></Recurrence>");
    // Lies within the window, so only its cancellation can keep it from being fetched.
    const QString cancelled = Service.Put(Single("Cancelled", 20, "<IsCancelled>true</IsCancelled>"));
    Connect();
    Sync();

    QStringList fetched;
    for (const SentRequest& request : Service.TakeRequests("GetItem"))
        fetched += request.Attributes("ItemId", "Id");
    EXPECT_FALSE(fetched.contains(old));
    EXPECT_FALSE(fetched.contains(cancelled));
    EXPECT_EQ(fetched.size(), 1);
    // In January 08:00 UTC is 09:00 in Amsterdam. The series keeps that local time in summer,
    // where the same UTC time would be 10:00.
    EXPECT_THAT(Agenda("2023-08-20", "2023-08-21"), ElementsAre("2023-08-20 09:00 Daily"));
}

TEST_F(ReceiveTest, AnAppointmentMovedBeforeTheHistoryWindowIsDeleted)
{
    const QString id = Service.Put(Single("Moved", 21));
    Service.Put(Single("Stays", 22));
    Start();
    Service.Change(id, "<Start>2022-12-01T10:00:00Z</Start>");
    Service.Change(id, "<End>2022-12-01T11:00:00Z</End>");
    // The server reports a change, but the device no longer keeps a place for the item, so it
    // counts as a deletion.
    EXPECT_EQ(CountsOf(Sync()), "0,0,1");
    EXPECT_THAT(Shown(), ElementsAre("22 12:00 Stays"));
    // The dates in the listing are enough to decide this.
    EXPECT_THAT(Service.TakeRequests("GetItem"), IsEmpty());
}

TEST_F(ReceiveTest, AfterARefusedSyncStateAnAppointmentMovedBeforeTheWindowIsDeletedToo)
{
    const QString id = Service.Put(Single("Moved", 21));
    Start();
    Service.ForgetSyncStates();
    Service.Change(id, "<Start>2022-12-01T10:00:00Z</Start>");
    Service.Change(id, "<End>2022-12-01T11:00:00Z</End>");
    // This run fails on the forgotten state; the next one lists from the beginning.
    TrySync();
    // Now every item comes as a creation.
    EXPECT_EQ(CountsOf(Sync()), "0,0,1");
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ReceiveTest, ChangesAndDeletionsArrive)
{
    const QString first = Service.Put(Single("First", 21));
    const QString second = Service.Put(Single("Second", 22));
    Start();
    Service.Change(first, "<Subject>Lunch</Subject>");
    Service.Remove(second);
    // Created and cancelled between two runs, the third item never reaches the device and adds to
    // none of the counts.
    Service.Change(Service.Put(Single("Third", 23)), "<IsCancelled>true</IsCancelled>");
    EXPECT_EQ(CountsOf(Sync()), "0,1,1");
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Lunch"));
}

TEST_F(ReceiveTest, AFailedPageKeepsTheOnesBefore)
{
    PutSingles(60);
    Connect();
    int fetches = 0;
    Service.Fail = [&](const SentRequest& request) -> std::optional<QString> {
        // The first page takes five fetches of ten, so the sixth is the first of the second page.
        if (request.Operation == "GetItem" && ++fetches == 6)
            return "ErrorServerBusy";
        return std::nullopt;
    };
    const auto results = TrySync();
    // The first page was saved as a whole before the second one failed.
    EXPECT_EQ(CountsOf(results), "50,0,0");
    EXPECT_THAT(ErrorsOf(results).join(' ').toStdString(), testing::HasSubstr("ErrorServerBusy"));
    const QString pageOneState = SyncState();
    EXPECT_FALSE(pageOneState.isEmpty());

    Service.Fail = nullptr;
    Service.TakeRequests();
    Restart();
    EXPECT_EQ(CountsOf(Sync()), "10,0,0");
    // After the restart the listing goes on from the state saved with page one, which is why only
    // ten items are added.
    EXPECT_EQ(Service.TakeRequests("SyncFolderItems").at(0).Texts("SyncState"), QStringList{pageOneState});
}

TEST_F(ReceiveTest, AskedAgainWithoutARefusedProperty)
{
    Service.Put(Single("One", 21));
    Service.Fail = [](const SentRequest& request) -> std::optional<QString> {
        // Refuses the listing only while it asks for extra properties, so a second attempt without
        // them succeeds.
        if (request.Operation == "SyncFolderItems" && request.Count("AdditionalProperties") > 0)
            return "ErrorInvalidPropertyRequest";
        return std::nullopt;
    };
    Connect();
    EXPECT_EQ(CountsOf(Sync()), "1,0,0");
    const auto syncs = Service.TakeRequests("SyncFolderItems");
    // One refused request and one repeat within the same run; the item arrives without a second
    // synchronisation.
    ASSERT_EQ(syncs.size(), 2);
    EXPECT_EQ(syncs[1].Count("AdditionalProperties"), 0);
}

TEST_F(ReceiveTest, ARefusedSyncStateIsForgottenForGood)
{
    Service.Put(Single("One", 21));
    Start();
    Service.ForgetSyncStates();
    const auto failed = TrySync();
    EXPECT_EQ(AccountResult(failed).AccountSyncResultCode, AccountSyncResultCode::Errors);
    // The refused state is erased in the store as well. If it stayed, each run after a restart
    // would be refused again.
    EXPECT_EQ(SyncState(), "");

    Service.TakeRequests();
    Restart();
    Sync();
    const auto syncs = Service.TakeRequests("SyncFolderItems");
    EXPECT_THAT(syncs.at(0).Texts("SyncState"), IsEmpty());
    // The item comes a second time as a creation and must not be doubled.
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 One"));
}

TEST_F(ReceiveTest, AListingFromTheBeginningDeletesWhatTheServerDeletedMeanwhile)
{
    const QString gone = Service.Put(Single("Gone", 21));
    Service.Put(Single("Stays", 22));
    const QString early = Service.Put("<Subject>Early</Subject><Start>2023-03-01T10:00:00Z</Start>"
                                      "<End>2023-03-01T11:00:00Z</End><CalendarItemType>Single</CalendarItemType>");
    Start();
    // Now it lies before the window, which no listing covers.
    ApplicationSettings::Instance().MaxHistoryDataInMonths.Set(3);
    // Both items are deleted on the server, but only the first lies within the window, which now
    // begins in May.
    Service.Remove(gone);
    Service.Remove(early);
    // Keeps the new appointment from being sent, so that it exists on the device alone.
    Service.Fail = [](const SentRequest& request) -> std::optional<QString> {
        if (request.Operation == "CreateItem")
            return "ErrorServerBusy";
        return std::nullopt;
    };
    Add({{.Subject = "Unsent", .StartDateTime = At("2023-08-23 12:00"), .EndDateTime = At("2023-08-23 13:00")}});
    Service.ForgetSyncStates();
    TrySync();
    // The run that meets the refused state deletes nothing yet.
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Gone", "22 12:00 Stays", "23 12:00 Unsent"));

    // "Stays" is listed again and counts as changed; "Gone" is missing from the listing and counts
    // as deleted.
    EXPECT_EQ(CountsOf(TrySync()), "0,1,1");
    // "Unsent" is missing from the listing too, but the server never had it, so its absence says
    // nothing.
    EXPECT_THAT(Shown(), ElementsAre("22 12:00 Stays", "23 12:00 Unsent"));
    // "Early" stays although the server deleted it: a listing that does not cover its date cannot
    // prove that it is gone.
    EXPECT_THAT(Agenda("2023-03-01", "2023-03-02"), ElementsAre("2023-03-01 11:00 Early"));
}

TEST_F(ReceiveTest, AListingFromTheBeginningBrokenOffAfterItsFirstPageStillEndsWithTheDeletions)
{
    PutSingles(60);
    // Placed on the 27th, a day that PutSingles does not use, so it can be told apart in the
    // agenda.
    const QString gone = Service.Put(Single("Gone", 27));
    Start();
    Service.Remove(gone);
    Service.ForgetSyncStates();
    TrySync();
    int listings = 0;
    Service.Fail = [&](const SentRequest& request) -> std::optional<QString> {
        // The first page goes through and is saved; the second is refused.
        if (request.Operation == "SyncFolderItems" && ++listings == 2)
            return "ErrorServerBusy";
        return std::nullopt;
    };
    TrySync();
    EXPECT_EQ(listings, 2);
    // What is missing can only be known at the end of the listing, so the item has to stay for
    // now.
    EXPECT_THAT(Shown(), testing::Contains("27 12:00 Gone"));

    // The next run goes on from the first page, and still ends as the listing does.
    Service.Fail = nullptr;
    Restart();
    Sync();
    EXPECT_THAT(Shown(), testing::Not(testing::Contains("27 12:00 Gone")));
    EXPECT_EQ(Shown().size(), 60);
    const auto syncs = Service.TakeRequests("SyncFolderItems");
    ASSERT_FALSE(syncs.empty());
    // The last request carries a state, so the run continued and did not start over. That this is
    // still a listing from the beginning must therefore have survived the restart.
    EXPECT_EQ(syncs.back().Texts("SyncState").size(), 1);

    // Then it is over: a deletion on the server arrives as such.
    Service.Remove(Service.Ids().front());
    EXPECT_EQ(CountsOf(Sync()), "0,0,1");
    EXPECT_EQ(Shown().size(), 59);
}

TEST_F(ReceiveTest, AListingFromTheBeginningGoesOnPastShortAndEmptyPagesUntilTheServerSaysItIsDone)
{
    PutSingles(4);
    const QString gone = Service.Put(Single("Gone", 27));
    Service.Put(Single("Late", 28));
    Start();
    Service.Remove(gone);
    // Exchange keeps no copy of an edit that it has not taken: deleting the appointment would lose it.
    Service.Fail = [](const SentRequest& request) -> std::optional<QString> {
        if (request.Operation == "UpdateItem")
            return "ErrorServerBusy";
        return std::nullopt;
    };
    IAppointment late = StartingAt("2023-08-28 12:00");
    late.Subject = "Late, edited";
    Save(late);
    Service.ForgetSyncStates();
    TrySync();

    Service.TakeRequests();
    // Five items remain on the server. The answers hold two, none and one, and a fourth brings the
    // rest, so neither a short nor an empty page may end the listing.
    Service.PageSizes = {2, 0, 1};
    TrySync();
    EXPECT_EQ(Service.TakeRequests("SyncFolderItems").size(), 4);
    // "Gone" is deleted only now, and the edit of "Late" has not been overwritten by the server's
    // copy.
    EXPECT_THAT(Shown(),
                ElementsAre("16 12:00 e0", "17 12:00 e1", "18 12:00 e2", "19 12:00 e3", "28 12:00 Late, edited"));

    // The edit goes out when the server takes it.
    Service.Fail = nullptr;
    Sync();
    EXPECT_THAT(Service.ItemXml(Service.Ids().back()).toStdString(), testing::HasSubstr("Late, edited"));
}

TEST_F(ReceiveTest, AServerThatNeverSaysItIsDoneGetsNoDeletions)
{
    // Each case is a server that keeps saying that more remains, told apart by the states it
    // returns.
    struct Case
    {
        const char* Name;
        /// The state of each answer, given its number.
        std::function<QString(int)> State;
        int Pages;
        // Text that the log must contain exactly once, so that the reason for stopping is known.
        const char* Logged;
    };
    const Case cases[] = {
        // Asked again, it would answer the same.
        {"stands still", [](int) { return QString("same"); }, 2, "neither changes nor a new state"},
        // Until a folder's largest number of items would have been listed: here a smaller bound.
        {"runs on", [](int answer) { return QString::number(answer); }, 200, "after 200 pages"},
    };
    Service.Put(Single("Kept", 21));
    Start();
    // The bound on pages is a member of the Exchange account, so the general interface is not
    // enough here.
    auto& account = dynamic_cast<Exchange::ExchangeAccount&>(Account());
    // Of a million items, fifty a page.
    EXPECT_EQ(account.MaxPagesPerPass, 20'000);
    account.MaxPagesPerPass = 200;
    for (const Case& c : cases) {
        // Each case needs a listing from the beginning, because only such a listing deletes what
        // it does not find. The run after this one uses up the refusal.
        Service.ForgetSyncStates();
        TrySync();
        int answers = 0;
        Service.Intercept = [&](const SentRequest& request) -> std::optional<HttpResponse> {
            if (request.Operation != "SyncFolderItems")
                return std::nullopt;
            return ExchangeService::Success("SyncFolderItems",
                                            QString("<m:SyncState>%1</m:SyncState><m:IncludesLastItemInRange>false"
                                                    "</m:IncludesLastItemInRange><m:Changes />")
                                                .arg(c.State(++answers)));
        };
        Sync();
        // A repeated state shows on the second answer, so two pages are enough there. New states
        // look like progress and run to the bound of 200.
        EXPECT_EQ(answers, c.Pages) << c.Name;
        // No answer listed the item, but as the listing never ended, that must not count as a
        // deletion.
        EXPECT_THAT(Shown(), ElementsAre("21 12:00 Kept")) << c.Name;
        EXPECT_EQ(Home.LogLines().filter(c.Logged).size(), 1) << c.Name;
        // The handler refers to variables of this round, and the next round needs the service's
        // own refusal of the state.
        Service.Intercept = nullptr;
        Service.TakeRequests();
    }
}

TEST_F(ReceiveTest, ReadsElementsInAnyOrderAndKeepsTheUnknown)
{
    // A newer server sends members the schema of 2007 lacks, and values that no enumeration of it names.
    Service.Put("<Sensitivity>Secret</Sensitivity><LegacyFreeBusyStatus>WorkingElsewhere</LegacyFreeBusyStatus>"
                "<End>2023-08-21T11:00:00Z</End><Subject>Mixed</Subject><JoinOnlineMeetingUrl>x</JoinOnlineMeetingUrl>"
                "<Start>2023-08-21T10:00:00Z</Start><CalendarItemType>Single</CalendarItemType>"
                "<RequiredAttendees><Attendee><Mailbox><Name>Bo</Name><EmailAddress>bo@example.org</EmailAddress>"
                "<MailboxType>GroupMailbox</MailboxType></Mailbox><ProposedStart>2023-08-21T10:00:00Z</ProposedStart>"
                "</Attendee></RequiredAttendees><IsMeeting>true</IsMeeting>");
    Connect();
    Sync();
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Mixed"));
    const IAppointment mixed = StartingAt("2023-08-21 12:00");
    EXPECT_EQ(mixed.EndDateTime, At("2023-08-21 13:00"));
    ASSERT_EQ(mixed.Invitees.size(), 1);
    EXPECT_EQ(mixed.Invitees[0].EmailAddress, "bo@example.org");

    // The stored item keeps what it did not read.
    const QString stored = DebugDataManager().GetAppointmentDebugData(mixed.UniqueModelID);
    for (const char* kept :
         {"<JoinOnlineMeetingUrl>x</JoinOnlineMeetingUrl>", "WorkingElsewhere", "<ProposedStart>", "GroupMailbox"})
        EXPECT_THAT(stored.toStdString(), testing::HasSubstr(kept));
    // In the namespace of the stored item, which declares no prefix.
    EXPECT_THAT(stored.toStdString(), testing::Not(testing::HasSubstr("<t:")));
    Restart();
    // After the restart the appointment comes from the store, so the stored XML must still be
    // readable with its unknown members.
    EXPECT_EQ(StartingAt("2023-08-21 12:00").Invitees.size(), 1);
}

TEST_F(ReceiveTest, ASeriesKeepsTheItemsOfItsChangedOccurrences)
{
    // The changed occurrence is an item of its own that the listing does not give. Its ID reaches
    // the device only through the series below.
    const QString moved = Service.PutHidden(
        "<Subject>Moved standup</Subject><Start>2023-08-22T13:00:00Z</Start><End>2023-08-22T13:30:00Z</End>"
        "<CalendarItemType>Exception</CalendarItemType>");
    Service.Put(
        QString("<Subject>Standup</Subject><Start>2023-08-21T07:00:00Z</Start><End>2023-08-21T07:30:00Z</End>"
                "<CalendarItemType>RecurringMaster</CalendarItemType><Recurrence><DailyRecurrence>"
                "<Interval>1</Interval></DailyRecurrence><NumberedRecurrence><StartDate>2023-08-21</StartDate>"
                "<NumberOfOccurrences>4</NumberOfOccurrences></NumberedRecurrence></Recurrence>"
                "<ModifiedOccurrences><Occurrence><ItemId Id=\"%1\" /><Start>2023-08-22T13:00:00Z</Start>"
                "<End>2023-08-22T13:30:00Z</End><OriginalStart>2023-08-22T07:00:00Z</OriginalStart></Occurrence>"
                "</ModifiedOccurrences><DeletedOccurrences><DeletedOccurrence><Start>2023-08-23T07:00:00Z</Start>"
                "</DeletedOccurrence></DeletedOccurrences>")
            .arg(moved));
    Connect();
    Sync();
    // Of the four days from the 21st, the second shows the changed item at 13:00 UTC, which is
    // 15:00, and the third is deleted.
    EXPECT_THAT(Shown(), ElementsAre("21 09:00 Standup", "22 15:00 Moved standup", "24 09:00 Standup"));
    const auto fetches = Service.TakeRequests("GetItem");
    // The series is fetched first, since it names the ID that the second request asks for.
    ASSERT_EQ(fetches.size(), 2);
    EXPECT_EQ(fetches[1].Attributes("ItemId", "Id"), QStringList{moved});
    EXPECT_EQ(fetches[1].Count("FieldURI"), 23);
}

} // namespace
} // namespace Brevant

/*
 * Checks the repositories for accounts, calendars, appointments and contacts, together with the
 * managers that read from the same tables. Rows go in through the fixture's store and come back
 * through lookups, lists and counts; in places raw SQL reads what is really in the file or changes
 * it behind a loaded row. Several tests add near misses, such as the same provider id in another
 * calendar or an appointment that ends just where a range starts, so that a query with one
 * condition too few returns a row too many.
 */
#include "StoreFixture.h"
#include "common/settings/ViewSettings.h"
#include "store/managers/DebugDataManager.h"
#include "store/managers/ExpandedDataManager.h"
#include "store/managers/InvitesDataManager.h"
#include "store/sqlite/Connection.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct ItemRepositoriesTest : StoreFixture
{
    /// Stores an appointment of an hour whose provider id is its subject.
    AppointmentItemEntity Add(const QString& subject, const char* start, AppointmentItemEntity row = {})
    {
        // The id, account, subject, provider id and both times of the given row are overwritten.
        // Only its other fields count, such as the calendar, which falls back to the default when
        // null.
        row.AppointmentItemID = NewId();
        row.AccountID = account;
        row.CalendarID = row.CalendarID.isNull() ? calendar : row.CalendarID;
        row.Subject = row.ProviderItemID = subject;
        row.StartDateTime = At(start);
        row.EndDateTime = At(start).AddHours(1);
        store.AppointmentItems.Insert(row);
        // Returns the row as stored, so tests can compare it with what a query gives back.
        return row;
    }

    static QStringList Subjects(const std::vector<AppointmentItemEntity>& rows)
    {
        return Each(rows, &AppointmentItemEntity::Subject);
    }

    // These are only ids. Nothing here stores an account or calendar for them, so a test that
    // depends on such a row inserts it itself.
    QUuid account = NewId();
    QUuid calendar = NewId();
};

TEST_F(ItemRepositoriesTest, ValuesAreStoredInTheirFixedEncodingAndComeBackUnchanged)
{
    // The description holds a quote, a control character, an emoji and a zero character, with text
    // behind it that would be lost if the value were cut at the zero. The zero is added as a QChar
    // because a plain literal would end there.
    const AccountEntity row{.AccountID = QUuid("0F8FAD5B-D9CB-469F-A165-70867728950E"),
                            .AccountType = AccountType::CalDAV,
                            .ProviderAccountEMail = "",
                            .AccountDescription = QString("Zoë's 🎂\x01'") + QChar(0) + "; --",
                            .SyncContactsBirthdays = true,
                            .LastContactsUpdateTime = At("1970-01-01")};
    store.Accounts.Insert(row);

    const AccountEntity read = store.Accounts.Get(row.AccountID);
    EXPECT_EQ(read, row);
    // Qt treats a null string and an empty one as equal, so the comparison of whole rows cannot
    // tell them apart. These two lines check that NULL and '' stay different.
    EXPECT_TRUE(read.ProviderAccountID.isNull());
    EXPECT_FALSE(read.ProviderAccountEMail.isNull());
    // The SQL function quote puts text in quotes and leaves numbers bare, so this also checks the
    // type in which a value is stored. The time is counted in steps of 100 nanoseconds from year
    // 1: 719162 days of 864000000000 steps give 621355968000000000 for 1970-01-01.
    EXPECT_EQ(store.DbConnection().Scalar<QString>(
                  "SELECT printf('%s %s %s %s %s %s', quote(AccountID), quote(AccountType), quote(ProviderAccountID), "
                  "quote(SyncContactsBirthdays), quote(LastContactsUpdateTime), quote(LastContactsReceiveAttempt)) "
                  "FROM Account"),
              "'0f8fad5b-d9cb-469f-a165-70867728950e' 7 NULL 1 621355968000000000 NULL");

    store.Accounts.Delete(row.AccountID);
    // Find answers a missing row with an empty result, while Get treats it as an error.
    EXPECT_FALSE(store.Accounts.Find(row.AccountID));
    EXPECT_THAT([&] { store.Accounts.Get(row.AccountID); }, FailsWith(StoreFailure::NotFound));
}

TEST_F(ItemRepositoriesTest, WritingOnlyTheChangedColumnsKeepsAnotherProcesssToken)
{
    const AccountEntity loaded{.AccountID = account, .AccountSecurityInfoDATA = "old", .LastContactsSyncState = "1"};
    store.Accounts.Insert(loaded);
    // Changes the row behind the back of the loaded copy, as another process would that has
    // renewed the token.
    store.ExecuteSql("UPDATE Account SET AccountSecurityInfoDATA = 'refreshed'");

    AccountEntity edited = loaded;
    edited.LastContactsSyncState = QString();
    edited.LastContactsUpdateTime = At("2023-08-19");
    // The token is "old" in both copies, so it is not among the changed columns. Writing the full
    // row would put "old" back over "refreshed".
    store.Accounts.UpdateChanged(loaded, edited);
    // Two equal rows leave no column to write, and this must pass without an error: an UPDATE with
    // nothing to set is not valid SQL.
    store.Accounts.UpdateChanged(loaded, loaded);

    edited.AccountSecurityInfoDATA = "refreshed";
    EXPECT_EQ(store.Accounts.Get(account), edited);
}

TEST_F(ItemRepositoriesTest, CalendarsKeepTheirOrderAndAreUniquePerAccount)
{
    const QUuid other = NewId();
    // The account rows are needed because ClearSyncState below selects calendars by the type of
    // their account.
    store.Accounts.Insert({account, AccountType::GMail});
    store.Accounts.Insert({other, AccountType::CalDAV});
    store.Calendars.Insert({.CalendarID = NewId(), .AccountID = account, .ProviderCalendarID = "z", .SyncState = "1"});
    store.Calendars.Insert({.CalendarID = NewId(), .AccountID = account, .ProviderCalendarID = "a", .SyncState = "2"});
    store.Calendars.Insert({.CalendarID = NewId(), .AccountID = other, .ProviderCalendarID = "a", .SyncState = "3"});

    // The id "a" is taken within this account. The same id under the other account was accepted
    // above, so the rule covers the pair of account and provider id.
    EXPECT_THAT([&] { store.Calendars.Insert({NewId(), account, "a"}); }, FailsWith(StoreFailure::Constraint));
    // The result follows the order of insertion; sorted by provider id, "a" would come first.
    EXPECT_THAT(Each(store.Calendars.GetAll(account), &CalendarEntity::ProviderCalendarID), ElementsAre("z", "a"));
    store.Calendars.ClearSyncState(AccountType::GMail);
    EXPECT_THAT(Each(store.Calendars.GetAll(), &CalendarEntity::SyncState), ElementsAre("", "", "3"));
}

TEST_F(ItemRepositoriesTest, AppointmentsAreFoundByRangeAndByWhatIsLeftToSend)
{
    // Each appointment lasts an hour. This one ends at 11:00, exactly where the range starts, and
    // "after" begins at 12:00, exactly where it ends; touching the range is not enough to be
    // listed.
    Add("before", "2023-08-19 10:00", {.SyncOperation = SyncOperation::ToBeDeleted});
    Add("inside", "2023-08-19 11:30");
    Add("after", "2023-08-19 12:00", {.ToBeModifiedOrDeletedOccurencesCount = 2});
    Add("elsewhere", "2023-08-19 11:00", {.CalendarID = NewId(), .SyncOperation = SyncOperation::ToBeAdded});
    const DateTime from = At("2023-08-19 11:00");
    const DateTime to = At("2023-08-19 12:00");
    auto& items = store.AppointmentItems;

    EXPECT_THAT(Subjects(items.GetList(account, from, to)), UnorderedElementsAre("inside", "elsewhere"));
    EXPECT_THAT(Subjects(items.GetList(account, calendar, from, to)), ElementsAre("inside"));
    // Without an end the range is open, so "after" is now included.
    EXPECT_THAT(Subjects(items.GetList(account, calendar, from)), UnorderedElementsAre("inside", "after"));
    // "after" has no operation of its own and is listed because two of its occurrences wait to be
    // sent. "elsewhere" waits too but belongs to another calendar.
    EXPECT_THAT(Subjects(items.GetListToSync(account, calendar)), ElementsAre("before", "after"));
    // The calendar matches and the account does not, so both conditions must hold.
    EXPECT_THAT(items.GetList(NewId(), calendar), IsEmpty());

    items.DeleteForCalendar(calendar);
    EXPECT_THAT(Subjects(items.GetAll()), ElementsAre("elsewhere"));
}

TEST_F(ItemRepositoriesTest, AProviderIdNamesOneAppointmentOfOneCalendar)
{
    const auto row = Add("uid", "2023-08-19", {.ProviderDATA = "<xml/>", .ProviderItemLastUpdated = "etag"});
    Add("uid", "2023-08-19", {.CalendarID = NewId()});

    EXPECT_EQ(store.AppointmentItems.GetByProviderID(account, calendar, "uid"), row);
    EXPECT_THAT(store.AppointmentItems.GetMarkers(account, calendar),
                ElementsAre(testing::FieldsAre(row.AppointmentItemID, "uid", "etag", row.StartDateTime, row.EndDateTime,
                                               SyncOperation::None)));
    EXPECT_EQ(DebugDataManager().GetAppointmentDebugData({row.AppointmentItemID}), "<xml/>");
    // The id names an occurrence by its date, while the table holds one row for the appointment.
    // The account is found by the first part alone.
    EXPECT_EQ(ExpandedDataManager().GetAccountIdForModelId({row.AppointmentItemID, At("2023-08-19")}), account);

    // The insert is accepted although the provider id is already used in this calendar. The lookup
    // then throws instead of choosing one of the two rows.
    Add("uid", "2023-08-20");
    EXPECT_THROW(store.AppointmentItems.GetByProviderID(account, calendar, "uid"), StoreException);
}

TEST_F(ItemRepositoriesTest, ContactsBelongToOneAccount)
{
    const ContactItemEntity anna{NewId(), account, "1", "Anna", "anna@example.org"};
    store.ContactItems.Insert(anna);
    store.ContactItems.Insert({NewId(), account, "2", "Hanna", ""});
    store.ContactItems.Insert({NewId(), account, "3", "Bob", "joanna@example.org"});
    store.ContactItems.Insert({NewId(), NewId(), "1", "Anna elsewhere", "anna@example.com"});

    EXPECT_EQ(store.ContactItems.GetByProviderID(account, "1"), anna);
    EXPECT_EQ(ExpandedDataManager().GetAccountIdForModelId({anna.ContactItemID}), account);
    // The case of the text does not matter. Bob is found through "joanna" in his address, while
    // Hanna, who has no address, is not listed although her name contains the text.
    EXPECT_THAT(Each(store.ContactItems.Search(account, "ANN", 9), &MeetingPerson::DisplayName),
                UnorderedElementsAre("Anna", "Bob"));
    // Two contacts match, so the limit is what brings the result down to one.
    EXPECT_EQ(store.ContactItems.Search(account, "ann", 1).size(), 1u);

    store.ContactItems.DeleteForAccount(account);
    EXPECT_THAT(Each(store.ContactItems.GetAll(), &ContactItemEntity::Name), ElementsAre("Anna elsewhere"));
}

TEST_F(ItemRepositoriesTest, InvitationsThatHaveNotEndedAreListedByStart)
{
    const QUuid filtered = NewId();
    store.Calendars.Insert({.CalendarID = calendar, .CategoryID = 4});
    store.Calendars.Insert({.CalendarID = filtered, .CategoryID = 7});
    // Stored before "running" although it starts later, so the expected order can only come from
    // sorting by start.
    Add("later", "2023-09-03", {.RsvpStatus = RsvpType::NotReplied});
    Add("running", "2023-08-19 11:30", {.RsvpStatus = RsvpType::NotReplied});
    // Ends at 12:00 and no longer counts, unlike "running", which goes on until 12:30.
    Add("over", "2023-08-19 11:00", {.RsvpStatus = RsvpType::NotReplied});
    Add("filtered", "2023-09-01", {.CalendarID = filtered, .RsvpStatus = RsvpType::NotReplied});
    const auto declined = Add("declined", "2023-09-01",
                              {.Location = "Hall",
                               .OrganizerName = "Eve",
                               .RsvpStatus = RsvpType::Decline,
                               .IsRecurrence = true,
                               .RespondUrl = "url"});
    // The invitations' index, which a large calendar would otherwise write all over, holds only them.
    for (const RsvpType answer : {RsvpType::None, RsvpType::Tentative, RsvpType::Accept})
        Add("answered", "2023-09-05", {.RsvpStatus = answer});
    // On a leaf page, ncell is the number of index entries. The four unanswered invitations and
    // the declined one make 5; the three rows added in the loop must not appear.
    EXPECT_EQ(store.DbConnection().Scalar<int>(
                  "SELECT sum(ncell) FROM dbstat WHERE name = 'AppointmentItem_Invitations' AND pagetype = 'leaf'"),
              5);
    // Hides categories 3 and 7. The calendar named filtered has category 7, so its invitation
    // drops out of the lists.
    const ViewSettings filter({3, 7});
    const InvitesDataManager invites;

    EXPECT_THAT(Each(invites.GetUnanswered(filter), &IInviteData::Subject), ElementsAre("running", "later"));
    // The count takes no filter and therefore includes the invitation that the list above leaves
    // out: running, later and filtered.
    EXPECT_EQ(invites.GetUnansweredCount(), 3);
    EXPECT_EQ(store.AppointmentItems.GetCount(RsvpType::Accept), 1);
    // The 4 is the category of the calendar row, since the appointment itself was stored without
    // one.
    EXPECT_THAT(invites.GetDeclined(filter), ElementsAre(IInviteData{{declined.AppointmentItemID},
                                                                     declined.StartDateTime,
                                                                     declined.EndDateTime,
                                                                     4,
                                                                     "declined",
                                                                     "Hall",
                                                                     "Eve",
                                                                     RsvpType::Decline,
                                                                     true,
                                                                     "url"}));
}

} // namespace
} // namespace Brevant

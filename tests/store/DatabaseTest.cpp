/*
 * Runs the store against real SQLite files to check how a database is created, completed, moved or
 * refused, and how transactions behave on it. Cases on DatabaseTest typically bring the file into
 * some state with raw SQL or bytes, call CreateDatabaseStructure and then compare what
 * ExistsAndCorrect, the schema and the rows say. Cases on TransactionTest write through the
 * fixture's store and look at the result through a second unit of work, which sees committed rows
 * only. A separate Connection to the same file plays the part of another process that holds the
 * write lock.
 */
#include "StoreFixture.h"
#include "store/managers/InvitesDataManager.h"
#include "store/sqlite/ConnectionPool.h"

#include <QFile>
#include <thread>

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A file that cannot be opened gives the same empty array as an empty file, so the result only
// proves something when compared with contents that are not empty.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failed open
// therefore ends only this helper, and the calling test goes on.
void Write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

struct DatabaseTest : testing::Test
{
    // Opens its own unit of work for the one query, so it sees what is committed and not what
    // another open transaction has written.
    static std::vector<QString> Texts(const char* sql)
    {
        return UnitOfWork("Test").DbConnection().Column<QString>(sql);
    }

    /// A file with only an account, and fewer columns and smaller pages than there are now.
    static void WriteEarlyVersion(const QString& path)
    {
        Connection old(path, true);
        // SQLite settles the page size when it writes the first page, so this has to come before
        // the first table.
        old.Execute("PRAGMA page_size = 4096");
        old.Execute("create table Account(AccountID varchar(36) primary key not null, accountdescription varchar)");
        old.Execute("insert into Account values(?, 'Work')", QUuid::createUuid());
    }

    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin", "2024-03-15 12:00"};
};

TEST_F(DatabaseTest, TheFirstStartCreatesElevenTablesAndAnEmptyWindow)
{
    EXPECT_FALSE(Database::ExistsAndCorrect());
    EXPECT_FALSE(QFile::exists(Database::Name()));
    Database::CreateDatabaseStructure();
    // The second start happens 40 days later, on 2024-04-24, and must leave the stored window
    // alone. Both of its dates stay at 2023-09-15, six months before the first start, where a
    // rewritten row would say 2023-10-24.
    clock.Advance(TimeSpan::FromDays(40));
    Database::CreateDatabaseStructure();

    EXPECT_TRUE(Database::ExistsAndCorrect());
    EXPECT_TRUE(Database::Name().endsWith("/TarnDatabase/Quillon.db"));
    // Shadow tables are the ones SQLite keeps behind a virtual table, so they are left out of the
    // list. The order is by byte value: 'S' comes before '_', and the capital 'I' of CIExpanded
    // before the small 'a' of Calendar.
    EXPECT_THAT(
        Texts("SELECT name FROM pragma_table_list WHERE type <> 'shadow' AND name NOT LIKE 'sqlite%' ORDER BY 1"),
        ElementsAre("Account", "AppointmentItem", "CIExpandedSettings", "CIExpanded_data", "CIExpanded_index",
                    "Calendar", "ContactItem", "SeriesCut", "TaskAccount", "TaskItem", "TaskList"));
    // SQLite keeps the text of the statement that made the table, so this comparison also covers
    // column order, spaces and line breaks.
    EXPECT_THAT(Texts("SELECT sql FROM sqlite_master WHERE name = 'TaskList'"),
                ElementsAre("CREATE TABLE \"TaskList\"(\n\"TaskListID\" varchar(36) primary key not null ,\n"
                            "\"AccountID\" varchar(36) ,\n\"ProviderTaskListID\" varchar ,\n\"Title\" varchar ,\n"
                            "\"IsDefaultList\" integer ,\n\"LastUpdated\" bigint ,\n\"SyncOperation\" integer ,\n"
                            "\"Data\" varchar )"));
    EXPECT_THAT(Texts("PRAGMA journal_mode"), ElementsAre("wal"));
    EXPECT_THAT(Texts("PRAGMA page_size"), ElementsAre("16384"));
    EXPECT_THAT(UnitOfWork("Test").CIExpandedSettings.Get(), testing::FieldsAre(1, At("2023-09-15"), At("2023-09-15")));
}

TEST_F(DatabaseTest, AnEarlyFileIsMovedAndCompletedWithItsRowsKept)
{
    WriteEarlyVersion(Database::OldName());

    Database::CreateDatabaseStructure();

    // The file was moved, not copied: nothing is left under the old name that a later start could
    // pick up again.
    EXPECT_FALSE(QFile::exists(Database::OldName()));
    EXPECT_TRUE(Database::ExistsAndCorrect());
    EXPECT_THAT(Each(UnitOfWork("Test").Accounts.GetAll(), &AccountEntity::AccountDescription), ElementsAre("Work"));
    // The page size shows that the old file itself lives on. A newly made database would have
    // 16384, as in the first test.
    EXPECT_THAT(Texts("PRAGMA page_size"), ElementsAre("4096"));
}

TEST_F(DatabaseTest, AnEarlyFileNeverReplacesTheCurrentOneAndAMissingTableIsAdded)
{
    Database::CreateDatabaseStructure();
    UnitOfWork("Test").ExecuteSql("DROP TABLE TaskItem");
    UnitOfWork("Test").ExecuteSql("DROP TABLE SeriesCut");
    // Both files exist from here on, which is what separates this case from the one above, where
    // the early file is taken over.
    WriteEarlyVersion(Database::OldName());
    EXPECT_FALSE(Database::ExistsAndCorrect());

    Database::CreateDatabaseStructure();

    EXPECT_TRUE(QFile::exists(Database::OldName()));
    // The early file holds an account named "Work", so an empty list means that none of its rows
    // came across.
    EXPECT_THAT(UnitOfWork("Test").Accounts.GetAll(), IsEmpty());
    // Reading from a table that does not exist would throw, so an empty result shows that the
    // dropped table is back.
    EXPECT_THAT(UnitOfWork("Test").TaskItems.GetAll(), IsEmpty());
    EXPECT_THAT(UnitOfWork("Test").SeriesCuts.GetAll(), IsEmpty());
}

TEST_F(DatabaseTest, AnIndexOfAnEarlierVersionMakesWayForTheOneDeclaredNow)
{
    Database::CreateDatabaseStructure();
    // Indexes that SQLite makes by itself for a primary key have no SQL text, so the NOT NULL
    // condition leaves just those made by a CREATE INDEX statement.
    const auto indexes = [] {
        return Texts("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'AppointmentItem' AND sql "
                     "NOT NULL ORDER BY 1");
    };
    const std::vector<QString> declared = indexes();
    // Inserted before the index is dropped, so the index made later has to take in a row that is
    // already there. The appointment ends after the clock's noon of 2024-03-15 and therefore
    // counts as still open.
    UnitOfWork("Test").AppointmentItems.Insert({.AppointmentItemID = QUuid::createUuid(),
                                                .EndDateTime = At("2024-03-16"),
                                                .RsvpStatus = RsvpType::NotReplied});
    UnitOfWork("Test").ExecuteSql("DROP INDEX AppointmentItem_Invitations");
    UnitOfWork("Test").ExecuteSql("CREATE INDEX AppointmentItem_Invites ON AppointmentItem(RsvpStatus, EndDateTime)");
    EXPECT_FALSE(Database::ExistsAndCorrect());

    Database::CreateDatabaseStructure();

    EXPECT_TRUE(Database::ExistsAndCorrect());
    EXPECT_EQ(indexes(), declared);
    EXPECT_THAT(declared, testing::Contains("AppointmentItem_Invitations"));
    EXPECT_EQ(InvitesDataManager().GetUnansweredCount(), 1);

    // Started again after an earlier version brought its index back: that index goes again.
    UnitOfWork("Test").ExecuteSql("CREATE INDEX AppointmentItem_Invites ON AppointmentItem(RsvpStatus, EndDateTime)");
    // Now the declared indexes are all present and the surplus one alone makes the check fail.
    // Without that, the start would have no reason to remove it.
    EXPECT_FALSE(Database::ExistsAndCorrect());
    Database::CreateDatabaseStructure();
    EXPECT_EQ(indexes(), declared);
}

TEST_F(DatabaseTest, AnIndexThatThisVersionDoesNotKnowStays)
{
    // As a later version may make, to keep duplicates out.
    Database::CreateDatabaseStructure();
    UnitOfWork("Test").ExecuteSql(
        "CREATE UNIQUE INDEX AppointmentItem_Later ON AppointmentItem(CalendarID, ProviderItemID)");
    UnitOfWork("Test").ExecuteSql("CREATE INDEX Calendar_Later ON Calendar(Name)");
    // An older file, which every table's columns and indexes are checked and made again for.
    UnitOfWork("Test").ExecuteSql("DROP INDEX AppointmentItem_CalendarID");
    EXPECT_FALSE(Database::ExistsAndCorrect());

    Database::CreateDatabaseStructure();

    // Both added indexes are still there at this point, so an index with an unknown name does not
    // make a database count as incorrect.
    EXPECT_TRUE(Database::ExistsAndCorrect());
    EXPECT_THAT(Texts("SELECT name FROM sqlite_schema WHERE type = 'index' AND name LIKE '%Later' ORDER BY 1"),
                ElementsAre("AppointmentItem_Later", "Calendar_Later"));
    const QUuid calendar = QUuid::createUuid();
    // Each call makes a new primary key but repeats the calendar and provider id, so only the
    // added unique index can refuse the second row. That shows it still works and is not merely
    // listed.
    const auto add = [&] {
        UnitOfWork("Test").AppointmentItems.Insert(
            {.AppointmentItemID = QUuid::createUuid(), .CalendarID = calendar, .ProviderItemID = "one"});
    };
    add();
    EXPECT_THAT(add, FailsWith(StoreFailure::Constraint));
}

TEST_F(DatabaseTest, ADamagedFileIsReportedAndLeftAsItIs)
{
    Database::CreateDatabaseStructure();
    // SQLite copies the write-ahead log into the main file when the last connection closes.
    // Without this, the bytes read next could lack pages that are still in the log.
    ConnectionPool::CloseIdle();
    const QByteArray sound = Contents(Database::Name());

    // The three cases are a file that is no SQLite database at all, one cut off halfway, and one
    // whose 100-byte header is intact while the 3000 bytes after it, where the schema starts, are
    // overwritten. The last one passes a look at the header and fails only when the schema is
    // read.
    for (const QByteArray& damaged : {QByteArray(9000, 'x'), sound.left(sound.size() / 2),
                                      QByteArray(sound).replace(100, 3000, QByteArray(3000, '\xff'))}) {
        Write(Database::Name(), damaged);
        EXPECT_FALSE(Database::ExistsAndCorrect());
        EXPECT_THAT(Database::CreateDatabaseStructure, FailsWith(StoreFailure::Damaged));
        // A second attempt has to fail as well, and its message names the file concerned.
        EXPECT_THAT(Database::CreateDatabaseStructure,
                    testing::ThrowsMessage<StoreException>(testing::HasSubstr(Database::Name().toStdString())));
        // Closes what the attempts may have left open, so that the comparison sees the final bytes
        // and the next round starts on its own file.
        ConnectionPool::CloseIdle();
        EXPECT_TRUE(Contents(Database::Name()) == damaged);
    }
}

TEST_F(DatabaseTest, AConnectionIsReusedUntilItsFileIsReplaced)
{
    Database::CreateDatabaseStructure();
    // A temporary table belongs to the connection that made it. The next unit of work can read it
    // only if it was given the same connection.
    UnitOfWork("Test").ExecuteSql("CREATE TEMP TABLE Marker(x)");
    EXPECT_NO_THROW(UnitOfWork("Test").ExecuteSql("SELECT x FROM Marker"));

    // The log and its shared memory file go too, so nothing of the old database remains. An open
    // connection could go on using the removed file on some systems, so the pool must notice the
    // loss instead of handing it out again.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(Database::Name() + suffix);
    EXPECT_THAT([] { UnitOfWork("Test"); }, FailsWith(StoreFailure::Inaccessible));
}

struct TransactionTest : StoreFixture
{
    void Add(const QString& description)
    {
        store.Accounts.Insert({.AccountID = NewId(), .AccountDescription = description});
    }
    // Reads through a unit of work of its own. Reading through the store would also show rows that
    // its open transaction has not committed.
    static QStringList Committed()
    {
        return Each(UnitOfWork("Reader").Accounts.GetAll(), &AccountEntity::AccountDescription);
    }
};

TEST_F(TransactionTest, OnlyWhatWasCommittedIsSeenAndStays)
{
    {
        Transaction transaction(store);
        Add("kept");
        EXPECT_THAT(Committed(), IsEmpty());
        transaction.Commit();
        EXPECT_THROW(transaction.Commit(), InvalidOperationException);
    }
    {
        const Transaction abandoned(store);
        Add("dropped");
        UnitOfWork other("Other");
        // While this thread's own transaction is open, a second one is refused as a wrong use.
        // Waiting could not help, since the holder of the lock is the thread that would wait.
        EXPECT_THROW(Transaction{other}, InvalidOperationException);
    }
    // Starting and committing again shows that the abandoned transaction gave up its lock when it
    // went out of scope.
    Transaction(store).Commit();
    EXPECT_THAT(Committed(), ElementsAre("kept"));
}

TEST_F(TransactionTest, OnlyARefetchableTransactionSkipsTheSyncAndItsConnectionIsFullyDurableAgain)
{
    // The setting belongs to a connection, so it has to be read through the store's own and not
    // through a new unit of work.
    const auto synchronous = [&] { return store.DbConnection().Scalar<int>("PRAGMA synchronous"); };
    constexpr int kNormal = 1, kFull = 2;
    {
        const Transaction received(store, "Received", Durability::Refetchable);
        EXPECT_EQ(synchronous(), kNormal);
    }
    EXPECT_EQ(synchronous(), kFull);
    {
        Transaction received(store, "Received", Durability::Refetchable);
        Add("received");
        received.Commit();
        // Commit itself restores the level; the transaction object is still alive here.
        EXPECT_EQ(synchronous(), kFull);
    }
    {
        const Transaction edit(store);
        EXPECT_EQ(synchronous(), kFull);
    }

    // Nor does a failed start leave it lowered.
    Connection otherProcess(Database::Name(), false);
    otherProcess.Begin();
    // Makes the attempt give up after 10 milliseconds instead of waiting out a longer limit.
    store.ExecuteSql("PRAGMA busy_timeout = 10");
    EXPECT_THAT([&] { Transaction(store, "Received", Durability::Refetchable); }, FailsWith(StoreFailure::Busy));
    EXPECT_EQ(synchronous(), kFull);
    EXPECT_TRUE(store.DbConnection().IsDurable());
    otherProcess.Rollback();
    EXPECT_THAT(Committed(), ElementsAre("received"));
}

TEST_F(TransactionTest, OneStatementCanBeRunInsideAnotherOfTheSameText)
{
    Add("a");
    Add("b");
    Connection& connection = store.DbConnection();
    constexpr auto sql = "SELECT AccountDescription FROM Account ORDER BY 1";
    // Gives a null string when there is no further row, which Qt treats as equal to "".
    const auto next = [](Statement& statement) {
        QString text;
        if (statement.Step())
            statement.Read(text);
        return text;
    };
    Statement outer = connection.Prepare(sql);
    // The outer statement now stands on its first row. If the inner one shared its cursor, the
    // outer would continue behind "b" and miss a row.
    EXPECT_EQ(next(outer), "a");
    {
        Statement inner = connection.Prepare(sql);
        EXPECT_EQ(next(inner), "a");
        EXPECT_EQ(next(inner), "b");
    }
    EXPECT_EQ(next(outer), "b");
    EXPECT_EQ(next(outer), "");
    // The inner statement was dropped on row "b", before it reached the end. Any statement that is
    // used again must start at the first row, and reading twice checks this for the one used here.
    EXPECT_THAT(connection.Column<QString>(sql), ElementsAre("a", "b"));
    EXPECT_THAT(connection.Column<QString>(sql), ElementsAre("a", "b"));
}

TEST_F(DatabaseTest, OnlyTheWriteAheadLogLetsATransactionSkipTheSync)
{
    // As on a file system where the log cannot be made: the journal stays a rollback journal.
    Connection journaled(home.Path("journaled.db"), true);
    // The level is read while the transaction is open, and the rollback ends it before returning.
    // An open transaction would block both the next Begin and the change of journal mode below.
    const auto synchronousIn = [&](Durability durability) {
        journaled.Begin(durability);
        const int level = journaled.Scalar<int>("PRAGMA synchronous");
        journaled.Rollback();
        return level;
    };
    constexpr int kNormal = 1, kFull = 2;
    // With a rollback journal, fewer syncs could damage the file after a power cut; with the
    // write-ahead log they only risk the latest commits. The request is therefore ignored here and
    // honoured after the switch.
    EXPECT_EQ(synchronousIn(Durability::Refetchable), kFull);
    journaled.Execute("PRAGMA journal_mode = WAL");
    EXPECT_EQ(synchronousIn(Durability::Refetchable), kNormal);
    EXPECT_EQ(synchronousIn(Durability::Full), kFull);
    EXPECT_TRUE(journaled.IsDurable());
}

TEST_F(TransactionTest, WritersOnSeveralThreadsLoseNoUpdate)
{
    const QUuid id = NewId();
    store.Accounts.Insert({.AccountID = id});
    const auto countUp = [&] {
        for (int i = 0; i < 20; ++i) {
            UnitOfWork own("CountUp");
            Transaction transaction(own);
            // The row is read after the transaction has started, so no other writer can come
            // between Get and Update. Read before it, two threads could both see 5 and both store
            // 6.
            AccountEntity row = own.Accounts.Get(id);
            ++row.NotificationSubscriptionErrorCount;
            own.Accounts.Update(row);
            transaction.Commit();
        }
    };
    {
        // A jthread joins in its destructor, so the end of this block waits for the 6 writers.
        // Their 20 rounds each give the 120 expected below.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 6; ++i)
            writers.emplace_back(countUp);
    }
    EXPECT_EQ(store.Accounts.Get(id).NotificationSubscriptionErrorCount, 120);
}

TEST_F(TransactionTest, AFailedBeginReleasesTheWriteLock)
{
    Connection otherProcess(Database::Name(), false);
    otherProcess.Begin();
    store.ExecuteSql("PRAGMA busy_timeout = 10");
    // The braces matter: Transaction(store) as a statement of its own would declare a new variable
    // named store.
    EXPECT_THAT([&] { Transaction{store}; }, FailsWith(StoreFailure::Busy));

    otherProcess.Rollback();
    // Whatever the failed start had taken must have been given back, or this one could not begin.
    EXPECT_NO_THROW(Transaction(store).Commit());
}

TEST_F(TransactionTest, AFullDiskLosesNothingStoredAndCommitsNoHalfOfAChange)
{
    Add("stored");
    // SQLite does not set the limit below the current size, so this freezes the file at the pages
    // it has. Short rows still fit into them.
    store.ExecuteSql("PRAGMA max_page_count = 1");
    {
        Transaction transaction(store);
        Add("first half");
        // 100000 characters exceed even the largest SQLite page of 65536 bytes, so this row needs
        // pages that the limit forbids.
        EXPECT_THAT([&] { Add(QString(100'000, 'x')); }, FailsWith(StoreFailure::DiskFull));
        // SQLite may roll back the whole transaction when the disk is full, and later statements
        // would then be committed one by one. Refusing them keeps the second half from being
        // stored without the first.
        EXPECT_THROW(Add("second half"), StoreException);
        EXPECT_THROW(transaction.Commit(), StoreException);
    }
    // The limit applies to one connection, so it must be lifted through the same store that set
    // it.
    store.ExecuteSql("PRAGMA max_page_count = 100000");
    Transaction transaction(store);
    Add("later");
    transaction.Commit();

    EXPECT_THAT(Committed(), ElementsAre("stored", "later"));
}

} // namespace
} // namespace Brevant

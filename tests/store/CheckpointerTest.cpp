#include "store/sqlite/Checkpointer.h"

#include "store/StoreException.h"
#include "store/sqlite/Connection.h"
#include "store/sqlite/ConnectionPool.h"
#include "store/sqlite/WriteLock.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

extern char** environ;

namespace Brevant {
namespace {

using namespace std::chrono_literals;

/// The file system as SQLite sees it, but noting which threads write to database files, which in WAL mode only the
/// copying of the log does, and holding those writes while asked to.
class WatchedFiles
{
public:
    WatchedFiles()
    {
        static sqlite3_vfs vfs = [] {
            sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
            sqlite3_vfs own = *real;
            own.zName = "watched";
            own.szOsFile = int(sizeof(File)) + real->szOsFile;
            own.xOpen = Open;
            own.pAppData = real->pAppData;
            Real() = real;
            return own;
        }();
        sqlite3_vfs_register(&vfs, 1);
    }
    ~WatchedFiles()
    {
        Release();
        sqlite3_vfs_register(Real(), 1);
    }

    /// Notes the writes and syncs from now on, and holds the writes to database files until released, or for ten
    /// seconds.
    void Hold()
    {
        const std::scoped_lock lock(Mutex());
        State() = {.IsHolding = true};
    }
    void Release()
    {
        const std::scoped_lock lock(Mutex());
        State().IsHolding = false;
        Changed().notify_all();
    }
    /// Whether a write was held within the time-out.
    bool WaitForHeldWrite()
    {
        std::unique_lock lock(Mutex());
        return Changed().wait_for(lock, 60s, [] { return State().HeldWrites > 0; });
    }
    /// Whether a database file was synced within the time-out, as a copy of the log does last.
    bool WaitForSync()
    {
        std::unique_lock lock(Mutex());
        return Changed().wait_for(lock, 60s, [] { return State().Syncs > 0; });
    }
    std::vector<std::thread::id> Writers() const
    {
        const std::scoped_lock lock(Mutex());
        return State().Writers;
    }

private:
    struct Record
    {
        bool IsHolding = false;
        int HeldWrites = 0;
        int Syncs = 0;
        std::vector<std::thread::id> Writers;
    };
    /// SQLite's file, which follows this in the same block.
    struct File
    {
        sqlite3_file Base;
        bool IsDatabase;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_vfs*& Real()
    {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::condition_variable& Changed()
    {
        static std::condition_variable changed;
        return changed;
    }
    static Record& State()
    {
        static Record record;
        return record;
    }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).Real(); }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        File& own = Of(file);
        own.IsDatabase = flags & SQLITE_OPEN_MAIN_DB;
        const int result = Real()->xOpen(Real(), name, own.Real(), flags, outFlags);
        own.Base.pMethods = own.Real()->pMethods ? &kMethods : nullptr;
        return result;
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
    {
        if (Of(file).IsDatabase) {
            std::unique_lock lock(Mutex());
            if (!std::ranges::count(State().Writers, std::this_thread::get_id()))
                State().Writers.push_back(std::this_thread::get_id());
            if (State().IsHolding) {
                ++State().HeldWrites;
                Changed().notify_all();
                if (!Changed().wait_for(lock, 10s, [] { return !State().IsHolding; }))
                    State().IsHolding = false;
            }
        }
        return RealOf(file)->pMethods->xWrite(RealOf(file), data, amount, offset);
    }

    static int Sync(sqlite3_file* file, int flags)
    {
        if (Of(file).IsDatabase) {
            const std::scoped_lock lock(Mutex());
            ++State().Syncs;
            Changed().notify_all();
        }
        return RealOf(file)->pMethods->xSync(RealOf(file), flags);
    }

    static constexpr sqlite3_io_methods kMethods = {
        3,
        [](sqlite3_file* file) { return RealOf(file)->pMethods->xClose(RealOf(file)); },
        [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
            return RealOf(file)->pMethods->xRead(RealOf(file), data, amount, offset);
        },
        Write,
        [](sqlite3_file* file, sqlite3_int64 size) { return RealOf(file)->pMethods->xTruncate(RealOf(file), size); },
        Sync,
        [](sqlite3_file* file, sqlite3_int64* size) { return RealOf(file)->pMethods->xFileSize(RealOf(file), size); },
        [](sqlite3_file* file, int level) { return RealOf(file)->pMethods->xLock(RealOf(file), level); },
        [](sqlite3_file* file, int level) { return RealOf(file)->pMethods->xUnlock(RealOf(file), level); },
        [](sqlite3_file* file, int* isReserved) {
            return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), isReserved);
        },
        [](sqlite3_file* file, int operation, void* argument) {
            return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
        },
        [](sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); },
        [](sqlite3_file* file) { return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file)); },
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, extend, memory);
        },
        [](sqlite3_file* file, int offset, int count, int flags) {
            return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags);
        },
        [](sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); },
        [](sqlite3_file* file, int deleteFlag) { return RealOf(file)->pMethods->xShmUnmap(RealOf(file), deleteFlag); },
        [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
            return RealOf(file)->pMethods->xFetch(RealOf(file), offset, amount, pointer);
        },
        [](sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
            return RealOf(file)->pMethods->xUnfetch(RealOf(file), offset, pointer);
        },
    };
};

struct CheckpointerTest : testing::Test
{
    /// A file in WAL mode with pages of that size, and a table whose rows take a page each.
    std::unique_ptr<Connection> Create(int pageSize)
    {
        auto connection = std::make_unique<Connection>(path, true);
        connection->Execute("PRAGMA page_size = " + std::to_string(pageSize));
        connection->Execute("PRAGMA journal_mode = WAL");
        connection->Execute("CREATE TABLE Page(Data)");
        rowSize = pageSize * 3 / 4;
        return connection;
    }

    /// Adds about that many pages in one transaction, which waits for the process's write lock as a `Transaction` does.
    void Write(Connection& connection, int pages) const
    {
        const AsyncLock::Releaser writeLock = ProcessWriteLock().Lock();
        connection.Begin(Durability::Refetchable);
        connection.Execute("WITH RECURSIVE Row(Number) AS (SELECT 1 UNION ALL SELECT Number + 1 FROM Row "
                           "WHERE Number < ?) INSERT INTO Page SELECT zeroblob(?) FROM Row",
                           pages, rowSize);
        connection.Commit();
    }

    TemporaryHome home;
    const QString path = home.Path("watched.db");
    int rowSize = 0;
};

/// Whether a connection of its own, as another process has, could begin to write now.
bool CanBeginToWrite(const QString& path)
{
    sqlite3* other = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    const bool began = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(other);
    return began;
}

TEST_F(CheckpointerTest, ACommitThatPassesTheThresholdLeavesTheCopyToAnotherThreadAndGoesOn)
{
    WatchedFiles files;
    {
        const auto writer = Create(4096);
        files.Hold();
        Write(*writer, Checkpointer::kThreshold);
        if (Checkpointer::MayCopyBesideWriters()) {
            // While the copy is held, the writer's transactions neither wait for it nor copy anything themselves.
            for (int i = 0; i < 3; ++i)
                Write(*writer, 100);
        }
        ASSERT_TRUE(files.WaitForHeldWrite());
        if (!Checkpointer::MayCopyBesideWriters()) {
            // A connection that began to write into a log that was all copied would start it over, which a copy that
            // starts then may miss. While a copy runs, no other connection can begin, whatever its process.
            EXPECT_FALSE(CanBeginToWrite(path));
        }
        files.Release();
        ASSERT_TRUE(files.WaitForSync());
        const auto writers = files.Writers();
        EXPECT_THAT(writers, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(writers, testing::Each(testing::Ne(std::this_thread::get_id())));
        EXPECT_GE(QFileInfo(path).size(), 4096LL * Checkpointer::kThreshold);
        // Then they go on.
        Write(*writer, 100);
        EXPECT_TRUE(CanBeginToWrite(path));

        // Once its last connection closes the log is folded into the file and removed, which the background's
        // connection would prevent.
        ConnectionPool::CloseIdle();
    }
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
}

TEST_F(CheckpointerTest, UnderASteadyWriterTheLogStartsOverWithinItsLimit)
{
    // Small pages keep the log small.
    constexpr int kPageSize = 512;
    const auto writer = Create(kPageSize);
    const auto framesInLog = [&] { return (QFileInfo(path + "-wal").size() - 32) / (kPageSize + 24); };
    qint64 longest = 0;
    for (int written = 0; written < 3 * Checkpointer::kLimit; written += 100) {
        Write(*writer, 100);
        longest = std::max(longest, framesInLog());
    }
    EXPECT_GT(longest, Checkpointer::kThreshold);
    // Only where the committing writer copies at the limit is that a bound; elsewhere the background copies as soon as
    // it is given the time, which a loaded machine may withhold.
    if (Checkpointer::MayCopyBesideWriters()) {
        EXPECT_LT(longest, 2 * Checkpointer::kLimit);
    }
    EXPECT_EQ(writer->Scalar<int>("SELECT count(*) FROM Page"), 3 * Checkpointer::kLimit);
}

TEST_F(CheckpointerTest, AtItsLimitTheCommittingConnectionCopiesTheLogOnlyWhereCopiesMayRunBesideWriters)
{
    using Checkpointer::Step;
    const auto writer = Create(512);
    Write(*writer, 10);
    // Where they may, the committing connection copies what the background has left.
    EXPECT_EQ(Checkpointer::AfterCommit(path, Checkpointer::kLimit, true), Step::CopyHere);
    // Where they must keep the writers out, it never does: others may commit meanwhile. The background copies.
    EXPECT_EQ(Checkpointer::AfterCommit(path, Checkpointer::kLimit, false), Step::None);
    EXPECT_EQ(Checkpointer::AfterCommit(path, 2 * Checkpointer::kLimit, false), Step::None);

    // So too with the SQLite in use.
    Checkpointer::Stop();
    EXPECT_EQ(Checkpointer::AfterCommit(path, 0), Step::None);
    EXPECT_EQ(Checkpointer::AfterCommit(path, Checkpointer::kLimit),
              Checkpointer::MayCopyBesideWriters() ? Step::CopyHere : Step::None);
    Checkpointer::Stop();
}

TEST_F(CheckpointerTest, WhereNoThreadCanBeStartedTheCommittingConnectionCopiesTheLogAsTheBackgroundWould)
{
    Checkpointer::Stop();
    const Checkpointer::StartThread standard = Checkpointer::SetStartThread([](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    const auto restore = qScopeGuard([&] { Checkpointer::SetStartThread(standard); });
    WatchedFiles files;
    constexpr int kPageSize = 512;
    const auto writer = Create(kPageSize);
    const auto framesInLog = [&] { return (QFileInfo(path + "-wal").size() - 32) / (kPageSize + 24); };

    // The commit that passes the threshold copies, keeping other writers out where copies must.
    files.Hold();
    std::thread::id committing;
    std::thread committer([&] {
        committing = std::this_thread::get_id();
        Write(*writer, Checkpointer::kThreshold + 10);
    });
    const bool copies = files.WaitForHeldWrite();
    if (copies && !Checkpointer::MayCopyBesideWriters()) {
        EXPECT_FALSE(CanBeginToWrite(path));
    }
    files.Release();
    committer.join();
    ASSERT_TRUE(copies);
    EXPECT_THAT(files.Writers(), testing::ElementsAre(committing));
    EXPECT_TRUE(CanBeginToWrite(path));

    // So the log starts over, however long the writer goes on.
    qint64 longest = 0;
    for (int written = 0; written < 3 * Checkpointer::kLimit; written += 100) {
        Write(*writer, 100);
        longest = std::max(longest, framesInLog());
    }
    EXPECT_LT(longest, Checkpointer::kThreshold + 200);
    EXPECT_EQ(writer->Scalar<int>("SELECT count(*) FROM Page"),
              3 * Checkpointer::kLimit + Checkpointer::kThreshold + 10);
    EXPECT_EQ(writer->Scalar<QString>("PRAGMA integrity_check"), "ok");
}

TEST_F(CheckpointerTest, ClosingIdleConnectionsWhileCopiesRunLosesNothing)
{
    constexpr int kPageSize = 512;
    auto writer = Create(kPageSize);
    std::atomic<bool> done = false;
    std::thread closer([&] {
        while (!done)
            ConnectionPool::CloseIdle();
    });
    for (int written = 0; written < 3 * Checkpointer::kLimit; written += 100)
        Write(*writer, 100);
    done = true;
    closer.join();
    EXPECT_EQ(writer->Scalar<int>("SELECT count(*) FROM Page"), 3 * Checkpointer::kLimit);
    EXPECT_EQ(writer->Scalar<QString>("PRAGMA integrity_check"), "ok");
}

TEST_F(CheckpointerTest, AFileReplacedUnderneathIsCopiedIntoTheNewOneOnly)
{
    constexpr int kPageSize = 512;
    {
        auto writer = Create(kPageSize);
        Write(*writer, Checkpointer::kThreshold + 100);
        Write(*writer, 100);
        // Until the background has copied it all, and so has its connection open on this file. One that opened the
        // file just before it was replaced would find the new file's index under the old name, and start it over
        // while the new file's connections use it, as any SQLite connection would.
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo(path).size() < qint64(kPageSize) * (Checkpointer::kThreshold + 200) &&
               waited.elapsed() < 60'000)
            std::this_thread::sleep_for(10ms);
    }
    // No CloseIdle: the background's connection is still open on the old file.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + suffix);
    auto writer = Create(kPageSize);
    for (int i = 0; i < 5; ++i)
        Write(*writer, Checkpointer::kThreshold / 2);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(writer->Scalar<int>("SELECT count(*) FROM Page"), 5 * (Checkpointer::kThreshold / 2));
    EXPECT_EQ(writer->Scalar<QString>("PRAGMA integrity_check"), "ok");
    writer.reset();
    ConnectionPool::CloseIdle();
    Connection reopened(path, false);
    EXPECT_EQ(reopened.Scalar<int>("SELECT count(*) FROM Page"), 5 * (Checkpointer::kThreshold / 2));
}

/// Set in the process that the next test starts: the file to write to, and the number of that writer.
constexpr auto kWriterVariable = "QUILLON_TEST_CHECKPOINTER_WRITER";

/// The writers of the next test, here and in the other process, and the rows that each commits at least.
constexpr int kWriters = 3;
constexpr int kRowsEach = 1000;

/// Writes numbered rows of a writer until every writer has committed `kRowsEach`, so that they all write side by side
/// for as long as the slowest takes, and returns the number of the last one committed.
int WriteNumbered(const QString& path, int writer)
{
    Connection connection(path, false);
    const auto othersAreDone = [&] {
        for (int other = 1; other <= kWriters; ++other) {
            if (connection.Scalar<int>("SELECT max(Number) FROM Numbered WHERE Writer = ?", other) < kRowsEach)
                return false;
        }
        return true;
    };
    int committed = 0;
    // Not for ever, should another writer have ended early.
    while ((committed < kRowsEach || !othersAreDone()) && committed < 20 * kRowsEach) {
        const AsyncLock::Releaser writeLock = ProcessWriteLock().Lock();
        try {
            // About ten pages of log, so that the log is copied and starts over every few hundred commits.
            connection.Begin(Durability::Refetchable);
            connection.Execute("INSERT INTO Numbered VALUES (?, ?, randomblob(2000))", writer, committed + 1);
            connection.Commit();
            ++committed;
        } catch (const StoreException&) {
            // Busy beyond the time-out: not committed, and tried again.
            connection.Rollback();
        }
    }
    return committed;
}

TEST_F(CheckpointerTest, TwoProcessesWritingWhileTheirCopiersCopyKeepEveryCommittedRow)
{
    if (const QString writer = qEnvironmentVariable(kWriterVariable); !writer.isEmpty()) {
        // The other process.
        const int committed = WriteNumbered(writer.section(' ', 1), writer.section(' ', 0, 0).toInt());
        std::printf("committed %d\n", committed);
        return;
    }

    constexpr int kPageSize = 512;
    Create(kPageSize)->Execute("CREATE TABLE Numbered(Writer, Number, Data, PRIMARY KEY (Writer, Number))");

    // Another process, and two writers here besides, a few thousand commits, with a copy every 2,000 pages.
    const QByteArray output = home.Path("other.txt").toUtf8();
    const QByteArray variable = QByteArray(kWriterVariable) + "=3 " + path.toUtf8();
    const QByteArray program = QCoreApplication::applicationFilePath().toUtf8();
    const QByteArray filter =
        "--gtest_filter=CheckpointerTest.TwoProcessesWritingWhileTheirCopiersCopyKeepEveryCommittedRow";
    std::vector<char*> environment{const_cast<char*>(variable.constData())};
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    environment.push_back(nullptr);
    std::vector<char*> arguments{const_cast<char*>(program.constData()), const_cast<char*>(filter.constData()),
                                 nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t other = 0;
    ASSERT_EQ(posix_spawn(&other, program.constData(), &actions, nullptr, arguments.data(), environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    int committed[3] = {};
    std::thread second([&] { committed[1] = WriteNumbered(path, 2); });
    committed[0] = WriteNumbered(path, 1);
    second.join();
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QFile printed(QString::fromUtf8(output));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray text = printed.readAll();
    const qsizetype at = text.indexOf("committed ");
    ASSERT_GE(at, 0) << text.toStdString();
    committed[2] = text.mid(at + 10).split('\n').front().toInt();

    const auto check = [&](Connection& connection) {
        EXPECT_EQ(connection.Scalar<QString>("PRAGMA integrity_check"), "ok");
        for (int writer = 1; writer <= kWriters; ++writer) {
            EXPECT_GE(committed[writer - 1], kRowsEach);
            // Numbered from one without a gap: every committed row is there, and no other.
            EXPECT_EQ(connection.Scalar<int>("SELECT count(*) FROM Numbered WHERE Writer = ?", writer),
                      committed[writer - 1]);
            EXPECT_EQ(connection.Scalar<int>("SELECT max(Number) FROM Numbered WHERE Writer = ?", writer),
                      committed[writer - 1]);
        }
    };
    {
        Connection connection(path, false);
        check(connection);
    }
    // And in the file itself, once the last connection has folded the log into it.
    ConnectionPool::CloseIdle();
    ASSERT_FALSE(QFileInfo::exists(path + "-wal"));
    Connection reopened(path, false);
    check(reopened);
}

} // namespace
} // namespace Brevant

#include "store/sqlite/Connection.h"

#include "common/logging/Logger.h"
#include "common/text/Localizer.h"
#include "store/StoreException.h"
#include "store/sqlite/Checkpointer.h"

#include <sqlite3.h>

#include <QScopeGuard>
#include <cerrno>
#include <cstring>

namespace Brevant {
namespace {

constexpr int kBusyTimeoutMs = 5000;

/// Unless told otherwise before its first use, SQLite counts every allocation under a global mutex. Nothing here reads
/// the count.
[[maybe_unused]] const bool kAllocationsUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

/// In bytes, for a new file; a file keeps the size that it was made with. An appointment's row takes a kilobyte or
/// more, and with larger pages a first synchronisation writes fewer of them and splits them less often.
constexpr int kPageSize = 16384;

constexpr const char* kPragmas[] = {
    // A saved edit must survive a power cut.
    "PRAGMA synchronous = FULL",
    // In KiB. The indexes over random ids are written all over, and should not spill in the middle of a batch.
    "PRAGMA cache_size = -16384",
    // In bytes. Gives back the disk space that the log took beyond that.
    "PRAGMA journal_size_limit = 41943040",
};

StoreFailure Classify(int resultCode, int systemError)
{
    switch (resultCode) {
    case SQLITE_BUSY:
    case SQLITE_PROTOCOL: return StoreFailure::Busy;
    case SQLITE_FULL: return StoreFailure::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreFailure::Damaged;
    case SQLITE_CONSTRAINT: return StoreFailure::Constraint;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        return systemError == ENOSPC || systemError == EDQUOT ? StoreFailure::DiskFull : StoreFailure::Inaccessible;
    case SQLITE_PERM:
    case SQLITE_READONLY: return StoreFailure::Inaccessible;
    default: return StoreFailure::Other;
    }
}

QString Explain(StoreFailure failure, const QString& path, const QString& cause)
{
    switch (failure) {
    case StoreFailure::Busy: return Localizer::GetString("DatabaseBusy");
    case StoreFailure::DiskFull: return Localizer::GetString("DatabaseDiskFull", path);
    case StoreFailure::Damaged: return Localizer::GetString("DatabaseDamaged", path, cause);
    case StoreFailure::Inaccessible: return Localizer::GetString("DatabaseInaccessible", path, cause);
    default: return cause;
    }
}

} // namespace

void Connection::Close::operator()(sqlite3* handle) const
{
    sqlite3_close_v2(handle);
}

void Connection::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Connection::Connection(QString path, bool create) : path_(std::move(path))
{
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path_.toUtf8().constData(), &handle, flags, nullptr);
    handle_.reset(handle);
    Check(result);
    Check(sqlite3_busy_timeout(handle, kBusyTimeoutMs));
    if (create)
        Execute("PRAGMA page_size = " + std::to_string(kPageSize));
    for (const char* pragma : kPragmas)
        Execute(pragma);
    // In place of SQLite's own checkpoints, which copy the log within the commit that passes the threshold.
    sqlite3_wal_hook(handle, AfterCommit, this);
}

int Connection::AfterCommit(void* connection, sqlite3*, const char*, int frames)
{
    auto& self = *static_cast<Connection*>(connection);
    switch (Checkpointer::AfterCommit(self.path_, frames)) {
    case Checkpointer::Step::None: break;
    case Checkpointer::Step::CopyHere: self.CopyLog(); break;
    case Checkpointer::Step::CopyHereAlone: Checkpointer::CopyAlone(self); break;
    }
    // The commit stands whatever came of the copy.
    return SQLITE_OK;
}

int Connection::CopyLog() noexcept
{
    int copied = 0;
    const int result = sqlite3_wal_checkpoint_v2(handle_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied);
    return result == SQLITE_OK ? copied : -1;
}

void Connection::Interrupt() noexcept
{
    sqlite3_interrupt(handle_.get());
}

bool Connection::IsOpenOn(const QString& path) const
{
    int hasMoved = 0;
    return path == path_ &&
           sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK && !hasMoved;
}

qint64 Connection::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(handle_.get());
}

bool Connection::Has(const QString& schemaObject)
{
    return Scalar<bool>("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", schemaObject);
}

void Connection::Begin(Durability durability)
{
    SetDurability(durability);
    try {
        Execute("BEGIN IMMEDIATE");
    } catch (...) {
        RestoreDurability();
        throw;
    }
    transactionBegun_ = true;
}

void Connection::Commit()
{
    Execute("COMMIT");
    transactionBegun_ = false;
    RestoreDurability();
}

void Connection::Rollback()
{
    transactionBegun_ = false;
    const auto restore = qScopeGuard([this] { RestoreDurability(); });
    if (IsInTransaction())
        Execute("ROLLBACK");
}

void Connection::SetDurability(Durability durability)
{
    // Without the log, a lost sync may damage the file itself, or keep a later commit and lose an earlier one.
    if (durability == Durability::Refetchable && !IsWriteAheadLog())
        durability = Durability::Full;
    if (durability == durability_)
        return;
    // In WAL mode NORMAL syncs the log only before it is copied into the file. A later full commit syncs the log with
    // all that came before it, so what a power cut takes is always the last commits, never one in between.
    Execute(durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    durability_ = durability;
}

bool Connection::IsWriteAheadLog()
{
    if (!isWriteAheadLog_)
        isWriteAheadLog_ = Scalar<QString>("PRAGMA journal_mode").compare(u"wal", Qt::CaseInsensitive) == 0;
    return isWriteAheadLog_;
}

void Connection::RestoreDurability() noexcept
{
    try {
        SetDurability(Durability::Full);
    } catch (const StoreException&) {
        // Then the pool closes the connection instead of lending it again.
    }
}

bool Connection::IsInTransaction() const
{
    return !sqlite3_get_autocommit(handle_.get());
}

Statement Connection::Borrow(std::string_view sql)
{
    // On a full disk or an I/O error SQLite rolls back by itself. A caller that caught the error and went on would
    // have the rest of its writes committed one by one.
    if (transactionBegun_ && !IsInTransaction())
        throw StoreException(StoreFailure::Other, "The transaction was rolled back after an earlier error.");
    if (Logger::IsEnabled(Module::SqlQuery))
        Logger::LogDebug(Module::SqlQuery, QString::fromUtf8(sql.data(), qsizetype(sql.size())));

    const auto cached = statements_.find(sql);
    if (cached != statements_.end() && !cached->second.IsOnLoan) {
        cached->second.IsOnLoan = true;
        return {*this, cached->second.Handle.get(), &cached->second};
    }
    sqlite3_stmt* statement = nullptr;
    Check(
        sqlite3_prepare_v3(handle_.get(), sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    if (cached != statements_.end())
        return {*this, statement, nullptr};
    const auto [slot, _] =
        statements_.try_emplace(sqlite3_sql(statement), CachedStatement{OwnedStatement(statement), true});
    return {*this, statement, &slot->second};
}

void Connection::GiveBack(sqlite3_stmt* statement, CachedStatement* slot)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (slot)
        slot->IsOnLoan = false;
    else
        sqlite3_finalize(statement);
}

size_t Connection::SqlHash::operator()(std::string_view sql) const noexcept
{
    if (sql.size() <= 3 * sizeof(quint64))
        return std::hash<std::string_view>()(sql);
    const auto chunk = [&](size_t at) {
        quint64 bytes = 0;
        std::memcpy(&bytes, sql.data() + at, sizeof bytes);
        return bytes;
    };
    const size_t last = sql.size() - sizeof(quint64);
    return qHashMulti(0, sql.size(), chunk(0), chunk(last / 2), chunk(last));
}

void Connection::Check(int resultCode) const
{
    if (resultCode == SQLITE_OK || resultCode == SQLITE_ROW || resultCode == SQLITE_DONE)
        return;
    const StoreFailure failure = Classify(resultCode, sqlite3_system_errno(handle_.get()));
    StoreException error(failure, Explain(failure, path_, QString::fromUtf8(sqlite3_errmsg(handle_.get()))));
    error.AddData("SqliteCode", QString::number(sqlite3_extended_errcode(handle_.get())));
    throw error;
}

} // namespace Brevant

#include "platform/SettingsContainer.h"

#include "platform/PlatformError.h"
#include "platform/SqliteVersion.h"

#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <mutex>
#include <string>
#include <thread>

namespace Brevant {
namespace {

constexpr int kBusyTimeoutMs = 5000;
/// How long an opener tries to turn a log into a rollback journal while other connections have the file open.
constexpr int kLeaveLogMs = 100;
constexpr auto kLeaveLog = "PRAGMA wal_autocheckpoint = 0; PRAGMA journal_mode = DELETE";
constexpr auto kCreateTable =
    "CREATE TABLE IF NOT EXISTS Setting (Key TEXT PRIMARY KEY, Kind INTEGER NOT NULL, Value) WITHOUT ROWID";

/// The `Kind` column, in the order of `SettingValue`'s alternatives.
enum Kind { kInteger, kFlag, kByte, kText };

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void Bind(sqlite3_stmt* statement, int index, const QString& text)
{
    sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

void Bind(sqlite3_stmt* statement, int index, int number)
{
    sqlite3_bind_int(statement, index, number);
}

SettingValue ReadRow(sqlite3_stmt* statement)
{
    switch (sqlite3_column_int(statement, 0)) {
    case kInteger: return sqlite3_column_int(statement, 1);
    case kFlag: return sqlite3_column_int(statement, 1) != 0;
    case kByte: return std::uint8_t(sqlite3_column_int(statement, 1));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, 1));
}

} // namespace

class SettingsContainer::Database
{
    QString path_;
    Connection connection_ = Open();
    std::mutex mutex_;

public:
    explicit Database(QString path) : path_(std::move(path)) {}

    /// Runs one of the statements below and returns its row, if it has one.
    std::optional<SettingValue> Run(const Statement& prepared, const QString& key, const SettingValue* value = nullptr)
    {
        const std::scoped_lock lock(mutex_);
        // Borrowed: leaving the scope resets it, which ends its read of the file.
        const Statement statement(prepared.get(), &sqlite3_reset);
        Bind(statement.get(), 1, key);
        if (value) {
            Bind(statement.get(), 2, int(value->index()));
            std::visit([&](const auto& plain) { Bind(statement.get(), 3, plain); }, *value);
        }
        const int result = sqlite3_step(statement.get());
        if (result == SQLITE_ROW)
            return ReadRow(statement.get());
        if (result != SQLITE_DONE)
            Fail(result);
        return std::nullopt;
    }

    const Statement Select = Prepare("SELECT Kind, Value FROM Setting WHERE Key = ?");
    const Statement Add = Prepare("INSERT OR IGNORE INTO Setting VALUES (?, ?, ?)");
    const Statement Replace = Prepare("INSERT OR REPLACE INTO Setting VALUES (?, ?, ?)");
    const Statement Delete = Prepare("DELETE FROM Setting WHERE Key = ?");

private:
    [[noreturn]] void Fail(int result) const
    {
        throw PlatformError("Cannot use the settings file " + path_ + ": " + sqlite3_errstr(result));
    }

    Connection Connect() const
    {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(path_.toUtf8(), &handle);
        Connection connection(handle, &sqlite3_close);
        if (result != SQLITE_OK)
            Fail(result);
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        return connection;
    }

    Connection Open() const
    {
        // Where the SQLite in use may lose a commit when the log is copied into the file beside writers, the file
        // keeps a rollback journal instead, with which a write is seen at once by other processes all the same.
        const bool keepsLog = SqliteVersion::MayCopyLogBesideWriters();
        const QDeadlineTimer deadline(kBusyTimeoutMs);
        Connection connection = Connect();
        if (!keepsLog) {
            // A file that an older version left with a log leaves it here, which SQLite does at once, but only while
            // no other connection has the file open. Openers that meet on such a file keep each other from it, so each
            // closes its connection and tries again. A process of an older version may keep the file open for long, or
            // give it a log again: this connection then goes on with the log, and copies it into the file only when it
            // closes as the last connection on it, when nobody can commit meanwhile.
            const QDeadlineTimer leaving(kLeaveLogMs);
            int result;
            while ((result = sqlite3_exec(connection.get(), kLeaveLog, nullptr, nullptr, nullptr)) != SQLITE_OK) {
                if (result != SQLITE_BUSY)
                    Fail(result);
                if (leaving.hasExpired())
                    break;
                connection.reset();
                std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(1, 6)));
                connection = Connect();
            }
        }

        // Switching to WAL does not wait for another process that is creating the file, so wait here.
        const std::string setUp =
            std::string(keepsLog ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; " : "") + kCreateTable;
        int result;
        while ((result = sqlite3_exec(connection.get(), setUp.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            if (result != SQLITE_BUSY || deadline.hasExpired())
                Fail(result);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return connection;
    }

    Statement Prepare(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (const int result = sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr); result != SQLITE_OK)
            Fail(result);
        return {statement, &sqlite3_finalize};
    }
};

SettingsContainer::SettingsContainer(const QString& path) : database_(std::make_unique<Database>(path)) {}

SettingsContainer::~SettingsContainer() = default;

std::optional<SettingValue> SettingsContainer::Find(const QString& key)
{
    return database_->Run(database_->Select, key);
}

SettingValue SettingsContainer::FindOrAdd(const QString& key, const SettingValue& value)
{
    database_->Run(database_->Add, key, &value);
    return Find(key).value_or(value);
}

void SettingsContainer::Set(const QString& key, const SettingValue& value)
{
    database_->Run(database_->Replace, key, &value);
}

void SettingsContainer::Remove(const QString& key)
{
    database_->Run(database_->Delete, key);
}

} // namespace Brevant

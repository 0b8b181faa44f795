#include "platform/SettingsContainer.h"

#include "platform/PlatformError.h"

#include <sqlite3.h>

#include <QDeadlineTimer>
#include <mutex>
#include <thread>

namespace Brevant {
namespace {

constexpr int kBusyTimeoutMs = 5000;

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

    Connection Open() const
    {
        sqlite3* handle = nullptr;
        int result = sqlite3_open(path_.toUtf8(), &handle);
        Connection connection(handle, &sqlite3_close);
        if (result != SQLITE_OK)
            Fail(result);
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);

        // Switching to WAL does not wait for another process that is creating the file, so wait here.
        const QDeadlineTimer deadline(kBusyTimeoutMs);
        constexpr auto setUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                               "CREATE TABLE IF NOT EXISTS Setting"
                               " (Key TEXT PRIMARY KEY, Kind INTEGER NOT NULL, Value) WITHOUT ROWID";
        while ((result = sqlite3_exec(handle, setUp, nullptr, nullptr, nullptr)) != SQLITE_OK) {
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

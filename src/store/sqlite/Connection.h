#pragma once

#include "store/sqlite/Statement.h"

#include <memory>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace Brevant {

/// How sure a write transaction is to survive a power cut once committed.
enum class Durability {
    /// It is on the disk when the commit returns.
    Full,
    /// The last such commits may be lost, though the file stays sound. Only for what a service sent: since the change
    /// marker is stored after the changes, what is lost is asked for again. Without the write-ahead log, where neither
    /// would hold, it is `Full`.
    Refetchable,
};

/// One SQLite connection, for one thread at a time. Every statement is prepared once and kept, so values are always
/// bound and never written into the text. Every failure is a `StoreException`.
class Connection
{
public:
    Connection(QString path, bool create);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Whether this is still the file that stands at `path`.
    bool IsOpenOn(const QString& path) const;

    template <class... Parameters>
    Statement Prepare(std::string_view sql, const Parameters&... parameters)
    {
        Statement statement = Borrow(sql);
        (statement.Bind(parameters), ...);
        return statement;
    }

    /// Returns how many rows changed.
    template <class... Parameters>
    int Execute(std::string_view sql, const Parameters&... parameters)
    {
        return Prepare(sql, parameters...).Run();
    }

    /// The first column of the first row; the type's default when there is no row.
    template <class T, class... Parameters>
    T Scalar(std::string_view sql, const Parameters&... parameters)
    {
        T value{};
        if (Statement row = Prepare(sql, parameters...); row.Step())
            row.Read(value);
        return value;
    }

    /// One `Row` for each row of the result, filled by `read(statement, row)`.
    template <class Row, class... Parameters>
    std::vector<Row> Query(auto read, std::string_view sql, const Parameters&... parameters)
    {
        std::vector<Row> rows;
        for (Statement statement = Prepare(sql, parameters...); statement.Step();)
            read(statement, rows.emplace_back());
        return rows;
    }

    /// The first column of every row.
    template <class T, class... Parameters>
    std::vector<T> Column(std::string_view sql, const Parameters&... parameters)
    {
        return Query<T>([](Statement& row, T& value) { row.Read(value); }, sql, parameters...);
    }

    qint64 LastInsertRowId() const;
    /// Whether the file has a table or index of that name.
    bool Has(const QString& schemaObject);

    /// Takes SQLite's write lock at once: a transaction that began by reading could not wait for it later.
    void Begin(Durability durability = Durability::Full);
    void Commit();
    /// Does nothing when no transaction is open.
    void Rollback();
    bool IsInTransaction() const;
    /// False while a transaction that may be lost runs, or when going back to full durability failed.
    bool IsDurable() const { return durability_ == Durability::Full; }

    /// Copies what it can of the write-ahead log into the file, waiting for no reader or writer, and returns how many
    /// frames of the log are copied now; -1 when another copy was under way, it was interrupted or it failed.
    int CopyLog() noexcept;
    /// Breaks off what the connection does at the next chance. The only member that another thread may call.
    void Interrupt() noexcept;
    const QString& Path() const { return path_; }

private:
    friend class Statement;
    struct Close
    {
        void operator()(sqlite3* handle) const;
    };
    struct Finalize
    {
        void operator()(sqlite3_stmt* statement) const;
    };
    using OwnedStatement = std::unique_ptr<sqlite3_stmt, Finalize>;

    /// A prepared statement, and whether it is on loan.
    struct CachedStatement
    {
        OwnedStatement Handle;
        bool IsOnLoan = false;
    };
    /// Statements differ mostly in their length and their ends, and hashing the whole text took longer than the
    /// lookup. Statements that hash alike are told apart by their text.
    struct SqlHash
    {
        size_t operator()(std::string_view sql) const noexcept;
    };

    static int AfterCommit(void* connection, sqlite3* handle, const char* schema, int frames);
    Statement Borrow(std::string_view sql);
    /// `slot` is null for a statement that is not kept.
    void GiveBack(sqlite3_stmt* statement, CachedStatement* slot);
    void SetDurability(Durability durability);
    void RestoreDurability() noexcept;
    bool IsWriteAheadLog();
    void Check(int resultCode) const;

    QString path_;
    std::unique_ptr<sqlite3, Close> handle_;
    /// One statement of each text, keyed by SQLite's own copy of it. A second loan of a text gets a statement of its
    /// own, finalised when it comes back.
    std::unordered_map<std::string_view, CachedStatement, SqlHash> statements_;
    bool transactionBegun_ = false;
    Durability durability_ = Durability::Full;
    /// Asked again until it is so: a file that the log does not serve yet may still be switched to it.
    bool isWriteAheadLog_ = false;
};

} // namespace Brevant

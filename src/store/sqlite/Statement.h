#pragma once

#include "common/time/DateTime.h"

#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace Brevant {

class Connection;

/// A value that is stored as an integer: a number, a flag or an enumeration.
template <class T>
concept StoredAsInteger = std::is_integral_v<T> || std::is_enum_v<T>;

/// A prepared statement on loan from its connection's cache. This class alone knows how values are encoded.
class Statement
{
public:
    Statement(Statement&& other) noexcept;
    ~Statement();

    /// Each call binds the next "?". A null text and an empty optional are NULL.
    void Bind(const QString& text);
    void Bind(const QUuid& id);
    void Bind(DateTime value) { BindInteger(value.Ticks()); }
    void Bind(std::nullopt_t);
    void Bind(StoredAsInteger auto value) { BindInteger(static_cast<qint64>(value)); }

    template <class T>
    void Bind(const std::optional<T>& value)
    {
        value ? Bind(*value) : Bind(std::nullopt);
    }

    /// A list is bound as a JSON array, for "IN (SELECT value FROM json_each(?))".
    template <StoredAsInteger T>
    void Bind(const std::vector<T>& values)
    {
        QStringList numbers;
        for (const T value : values)
            numbers += QString::number(static_cast<qint64>(value));
        Bind('[' + numbers.join(',') + ']');
    }

    /// Moves to the next row; false when the statement is done.
    bool Step();
    /// Runs the statement to its end and returns how many rows it changed.
    int Run();

    /// Fills the arguments from the row's next columns. NULL gives a value's default.
    template <class... Values>
    void Read(Values&... values)
    {
        (ReadNext(values), ...);
    }
    bool IsNextNull() const;
    void Skip() { ++nextColumn_; }

private:
    friend class Connection;
    Statement(Connection& connection, sqlite3_stmt* handle, void* slot)
        : connection_(connection), handle_(handle), slot_(slot)
    {
    }

    void BindInteger(qint64 value);
    qint64 ReadInteger();

    void ReadNext(QString& text);
    void ReadNext(QUuid& id);
    void ReadNext(DateTime& value) { value = DateTime::FromTicks(ReadInteger()); }

    template <StoredAsInteger T>
    void ReadNext(T& value)
    {
        value = static_cast<T>(ReadInteger());
    }

    template <class T>
    void ReadNext(std::optional<T>& value)
    {
        value.reset();
        IsNextNull() ? Skip() : ReadNext(value.emplace());
    }

    Connection& connection_;
    sqlite3_stmt* handle_;
    /// Where the connection keeps it, if it does.
    void* slot_;
    int nextParameter_ = 1;
    int nextColumn_ = 0;
};

} // namespace Brevant

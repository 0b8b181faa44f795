#include "store/sqlite/Statement.h"

#include "store/sqlite/Connection.h"

#include <sqlite3.h>

#include <utility>

namespace Brevant {

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_),
      handle_(std::exchange(other.handle_, nullptr)),
      nextParameter_(other.nextParameter_),
      nextColumn_(other.nextColumn_)
{
}

Statement::~Statement()
{
    if (handle_)
        connection_.GiveBack(handle_);
}

void Statement::Bind(const QString& text)
{
    if (text.isNull()) {
        Bind(std::nullopt);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    connection_.Check(
        sqlite3_bind_text64(handle_, nextParameter_++, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(const QUuid& id)
{
    Bind(id.toString(QUuid::WithoutBraces));
}

void Statement::Bind(std::nullopt_t)
{
    connection_.Check(sqlite3_bind_null(handle_, nextParameter_++));
}

void Statement::BindInteger(qint64 value)
{
    connection_.Check(sqlite3_bind_int64(handle_, nextParameter_++, value));
}

bool Statement::Step()
{
    nextColumn_ = 0;
    const int result = sqlite3_step(handle_);
    connection_.Check(result);
    return result == SQLITE_ROW;
}

int Statement::Run()
{
    while (Step()) {
    }
    return sqlite3_changes(sqlite3_db_handle(handle_));
}

bool Statement::IsNextNull() const
{
    return sqlite3_column_type(handle_, nextColumn_) == SQLITE_NULL;
}

qint64 Statement::ReadInteger()
{
    return sqlite3_column_int64(handle_, nextColumn_++);
}

void Statement::ReadNext(QString& text)
{
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(handle_, nextColumn_));
    text = utf8 ? QString::fromUtf8(utf8, sqlite3_column_bytes(handle_, nextColumn_)) : QString();
    ++nextColumn_;
}

void Statement::ReadNext(QUuid& id)
{
    id = QUuid::fromString(QLatin1String(reinterpret_cast<const char*>(sqlite3_column_text(handle_, nextColumn_++))));
}

} // namespace Brevant

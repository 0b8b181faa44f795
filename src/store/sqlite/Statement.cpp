#include "store/sqlite/Statement.h"

#include "store/sqlite/Connection.h"

#include <sqlite3.h>

#include <QStringEncoder>
#include <utility>

namespace Brevant {

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_),
      handle_(std::exchange(other.handle_, nullptr)),
      slot_(other.slot_),
      nextParameter_(other.nextParameter_),
      nextColumn_(other.nextColumn_)
{
}

Statement::~Statement()
{
    if (handle_)
        connection_.GiveBack(handle_, static_cast<Connection::CachedStatement*>(slot_));
}

void Statement::Bind(const QString& text)
{
    if (text.isNull()) {
        Bind(std::nullopt);
        return;
    }
    // Encoded into memory that SQLite takes over, which spares it a copy. An empty text needs an address too, or it
    // would be NULL.
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    auto* const utf8 = static_cast<char*>(sqlite3_malloc64(quint64(encoder.requiredSpace(text.size())) + 1));
    if (!utf8)
        throw std::bad_alloc();
    const char* const end = encoder.appendToBuffer(utf8, text);
    connection_.Check(
        sqlite3_bind_text64(handle_, nextParameter_++, utf8, quint64(end - utf8), sqlite3_free, SQLITE_UTF8));
}

void Statement::Bind(const QUuid& id)
{
    // As QUuid::WithoutBraces writes it, without the two conversions.
    const quint8 bytes[16] = {quint8(id.data1 >> 24),
                              quint8(id.data1 >> 16),
                              quint8(id.data1 >> 8),
                              quint8(id.data1),
                              quint8(id.data2 >> 8),
                              quint8(id.data2),
                              quint8(id.data3 >> 8),
                              quint8(id.data3),
                              id.data4[0],
                              id.data4[1],
                              id.data4[2],
                              id.data4[3],
                              id.data4[4],
                              id.data4[5],
                              id.data4[6],
                              id.data4[7]};
    constexpr char kDigits[] = "0123456789abcdef";
    char text[36];
    char* next = text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *next++ = '-';
        *next++ = kDigits[bytes[i] >> 4];
        *next++ = kDigits[bytes[i] & 0xF];
    }
    connection_.Check(sqlite3_bind_text64(handle_, nextParameter_++, text, sizeof text, SQLITE_TRANSIENT, SQLITE_UTF8));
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

#include "store/sqlite/Table.h"

#include <algorithm>
#include <ranges>
#include <variant>

namespace Brevant {
namespace {

using Kind = Shape::Kind;
using Value = std::variant<std::monostate, qint64, QString, QUuid>;

std::string Quoted(std::string_view name)
{
    return '"' + std::string(name) + '"';
}

std::string Join(const auto& items, const char* separator, auto toText)
{
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : separator) + std::string(toText(item));
    return text;
}

const char* DeclaredType(const Shape& shape)
{
    switch (shape.Is) {
    case Kind::Optional: return DeclaredType(shape.Inner());
    case Kind::Guid: return "varchar(36)";
    case Kind::Text: return "varchar";
    case Kind::DateTime: return "bigint";
    default: return "integer";
    }
}

/// The field in a form that can be compared and bound.
Value ValueOf(const Shape& shape, const void* field)
{
    switch (shape.Is) {
    case Kind::Optional: return shape.Count(field) > 0 ? ValueOf(shape.Inner(), shape.Item(field, 0)) : Value();
    case Kind::Guid: return *static_cast<const QUuid*>(field);
    case Kind::DateTime: return static_cast<const DateTime*>(field)->Ticks();
    case Kind::Bool: return qint64(*static_cast<const bool*>(field));
    case Kind::Text: {
        const auto& text = *static_cast<const QString*>(field);
        return text.isNull() ? Value() : text;
    }
    default: return shape.GetNumber(field);
    }
}

Value ValueOf(const Field& column, const void* record)
{
    return ValueOf(column.GetShape(), column.In(record));
}

void Bind(Statement& statement, const Value& value)
{
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                statement.Bind(std::nullopt);
            else
                statement.Bind(held);
        },
        value);
}

void Read(Statement& row, const Shape& shape, void* field)
{
    switch (shape.Is) {
    case Kind::Optional: return row.IsNextNull() ? row.Skip() : Read(row, shape.Inner(), shape.Add(field));
    case Kind::Guid: return row.Read(*static_cast<QUuid*>(field));
    case Kind::Text: return row.Read(*static_cast<QString*>(field));
    case Kind::DateTime: return row.Read(*static_cast<DateTime*>(field));
    case Kind::Bool: return row.Read(*static_cast<bool*>(field));
    default:
        qint64 number = 0;
        row.Read(number);
        shape.SetNumber(field, number);
    }
}

} // namespace

Table::Table(std::string name, const Shape& record, std::vector<TableIndex> indexes, KeyKind keyKind,
             std::vector<const char*> retiredIndexes)
    : name_(std::move(name)),
      columns_(record.Fields),
      indexes_(std::move(indexes)),
      retiredIndexes_(std::move(retiredIndexes)),
      keyKind_(keyKind)
{
    const std::string names = Join(columns_, ", ", [](const Field& column) { return column.Name; });
    const std::string values = Join(columns_, ", ", [](const Field&) { return "?"; });
    selectSql_ = "SELECT " + names + " FROM " + name_ + ' ';
    keyCondition_ = std::string("WHERE ") + columns_.front().Name + " = ?";
    insertSql_ = "INSERT INTO " + name_ + " (" + names + ") VALUES (" + values + ')';
    insertOrSkipSql_ = insertSql_ + " ON CONFLICT DO NOTHING";
}

std::string Table::Declaration(const Field& column) const
{
    std::string text = Quoted(column.Name) + ' ' + DeclaredType(column.GetShape()) + ' ';
    if (&column == &columns_.front())
        text += keyKind_ == KeyKind::AutoNumbered ? "primary key autoincrement not null " : "primary key not null ";
    return text;
}

std::vector<const Field*> Table::MissingColumns(Connection& connection) const
{
    const auto present =
        connection.Column<QString>("SELECT lower(name) FROM pragma_table_info(?)", QString(name_.c_str()));
    std::vector<const Field*> missing;
    for (const Field& column : columns_) {
        if (std::ranges::count(present, QString(column.Name).toLower()) == 0)
            missing.push_back(&column);
    }
    return missing;
}

void Table::CreateOrMigrate(Connection& connection) const
{
    const std::string declarations = Join(columns_, ",\n", [this](const Field& column) { return Declaration(column); });
    connection.Execute("create table if not exists " + Quoted(name_) + "(\n" + declarations + ')');
    for (const Field* column : MissingColumns(connection))
        connection.Execute("alter table " + Quoted(name_) + " add column " + Declaration(*column));

    for (const char* retired : retiredIndexes_)
        connection.Execute("drop index if exists " + Quoted(retired));
    for (const TableIndex& index : indexes_) {
        std::string sql = index.IsUnique ? "create unique index" : "create index";
        sql += " if not exists " + Quoted(index.Name) + " on " + Quoted(name_);
        sql += '(' + Join(index.Columns, ", ", Quoted) + ')';
        if (index.Where)
            sql += std::string(" where ") + index.Where;
        connection.Execute(sql);
    }
}

bool Table::IsCurrent(Connection& connection) const
{
    return MissingColumns(connection).empty() &&
           std::ranges::all_of(indexes_, [&](const TableIndex& index) { return connection.Has(index.Name); }) &&
           std::ranges::none_of(retiredIndexes_, [&](const char* retired) { return connection.Has(retired); });
}

void Table::ReadRow(Statement& row, void* record) const
{
    for (const Field& column : columns_)
        Read(row, column.GetShape(), column.In(record));
}

bool Table::Insert(Connection& connection, const void* record, OnConflict onConflict) const
{
    Statement statement = connection.Prepare(onConflict == OnConflict::Skip ? insertOrSkipSql_ : insertSql_);
    Bind(statement, keyKind_ == KeyKind::AutoNumbered ? Value() : ValueOf(columns_.front(), record));
    for (const Field& column : columns_ | std::views::drop(1))
        Bind(statement, ValueOf(column, record));
    return statement.Run() > 0;
}

void Table::Update(Connection& connection, const void* record, const void* before) const
{
    std::vector<const Field*> changed;
    for (const Field& column : columns_ | std::views::drop(1)) {
        if (!before || ValueOf(column, before) != ValueOf(column, record))
            changed.push_back(&column);
    }
    if (changed.empty())
        return;

    const std::string assignments = Join(changed, " = ?, ", [](const Field* column) { return column->Name; });
    Statement statement = connection.Prepare("UPDATE " + name_ + " SET " + assignments + " = ? " + keyCondition_);
    for (const Field* column : changed)
        Bind(statement, ValueOf(*column, record));
    Bind(statement, ValueOf(columns_.front(), record));
    statement.Run();
}

} // namespace Brevant

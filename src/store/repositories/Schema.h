#pragma once

#include "store/Entities.h"
#include "store/StoreException.h"
#include "store/sqlite/Table.h"

// The tables, and the typed queries on them that the repositories share.

namespace Brevant {

/// True for an appointment row with something to send. A query must use these very words to be served by the index.
inline constexpr char kHasPendingChange[] = "(SyncOperation <> 0 OR ToBeModifiedOrDeletedOccurencesCount > 0)";
/// True for an appointment row that a list of invitations shows: one not answered yet, or declined. Other rows, most of
/// them, stay out of that index, which is written all over as a large calendar comes in. A query must name the answer
/// as a number, as in `RsvpStatus = 1`, to be served by it.
inline constexpr char kIsInvitation[] = "(RsvpStatus = 1 OR RsvpStatus = 4)";

template <class Entity>
const Table& TableOf();

// clang-format off
template <> const Table& TableOf<AccountEntity>();
template <> const Table& TableOf<CalendarEntity>();
template <> const Table& TableOf<AppointmentItemEntity>();
template <> const Table& TableOf<ContactItemEntity>();
template <> const Table& TableOf<SeriesCutEntity>();
template <> const Table& TableOf<CIExpandedDataEntity>();
template <> const Table& TableOf<CIExpandedSettingsEntity>();
template <> const Table& TableOf<TaskAccountEntity>();
template <> const Table& TableOf<TaskListEntity>();
template <> const Table& TableOf<TaskItemEntity>();
// clang-format on

/// The rows that `clauses` ("WHERE ...") pick.
template <class Entity, class... Parameters>
std::vector<Entity> Select(Connection& connection, const std::string& clauses, const Parameters&... parameters)
{
    const Table& table = TableOf<Entity>();
    const auto read = [&](Statement& row, Entity& entity) { table.ReadRow(row, &entity); };
    return connection.Query<Entity>(read, table.SelectSql() + clauses, parameters...);
}

/// The error for a lookup that must be unambiguous and was not.
StoreException SeveralRowsError(const Table& table, std::size_t count);

template <class Entity>
std::optional<Entity> SingleOrNone(std::vector<Entity> rows)
{
    if (rows.size() > 1)
        throw SeveralRowsError(TableOf<Entity>(), rows.size());
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

/// The LIKE pattern for any text that holds this one.
inline QString Containing(const QString& text)
{
    return '%' + text + '%';
}

} // namespace Brevant

/*
 * Carries out the operations that all tables share by asking `TableOf` for the entity's table,
 * which supplies the SQL and the mapping of columns, and running the result on the connection. The
 * template bodies live in this source file, so a repository links only for the pairs of entity and
 * key instantiated at the end.
 */
#include "store/repositories/RepositoryBase.h"

#include "store/repositories/Schema.h"

namespace Brevant {

template <class Entity, class Key>
void RepositoryBase<Entity, Key>::CreateTable()
{
    TableOf<Entity>().CreateOrMigrate(connection_);
}

template <class Entity, class Key>
bool RepositoryBase<Entity, Key>::IsTableCurrent() const
{
    return TableOf<Entity>().IsCurrent(connection_);
}

template <class Entity, class Key>
std::vector<Entity> RepositoryBase<Entity, Key>::GetAll() const
{
    return Select<Entity>(connection_, "ORDER BY rowid");
}

template <class Entity, class Key>
std::optional<Entity> RepositoryBase<Entity, Key>::Find(const Key& key) const
{
    // The key condition brings its own WHERE and a placeholder for the key; `Delete` uses the same
    // text.
    return SingleOrNone(Select<Entity>(connection_, TableOf<Entity>().KeyCondition(), key));
}

template <class Entity, class Key>
Entity RepositoryBase<Entity, Key>::Get(const Key& key) const
{
    std::optional<Entity> entity = Find(key);
    if (!entity) {
        throw StoreException(StoreFailure::NotFound,
                             QString("No such row in %1.").arg(TableOf<Entity>().Name().c_str()));
    }
    // Dereferencing the optional gives an lvalue, so without the move the whole entity would be
    // copied.
    return std::move(*entity);
}

template <class Entity, class Key>
void RepositoryBase<Entity, Key>::Insert(const Entity& entity)
{
    TableOf<Entity>().Insert(connection_, &entity);
}

template <class Entity, class Key>
void RepositoryBase<Entity, Key>::Update(const Entity& entity)
{
    TableOf<Entity>().Update(connection_, &entity);
}

template <class Entity, class Key>
void RepositoryBase<Entity, Key>::UpdateChanged(const Entity& before, const Entity& after)
{
    // The new state goes first and the old one second, the reverse of this method's parameters.
    // Both have the same type, so a swap would compile.
    TableOf<Entity>().Update(connection_, &after, &before);
}

template <class Entity, class Key>
void RepositoryBase<Entity, Key>::Delete(const Key& key)
{
    connection_.Execute("DELETE FROM " + TableOf<Entity>().Name() + ' ' + TableOf<Entity>().KeyCondition(), key);
}

template <class Entity, class Key>
void RepositoryBase<Entity, Key>::DeleteAll()
{
    connection_.Execute("DELETE FROM " + TableOf<Entity>().Name());
}

// A new entity needs a line here, or its users fail to link. The key type must match the one its
// repository names, as with `qint64` and `int` below.
template class RepositoryBase<AccountEntity>;
template class RepositoryBase<CalendarEntity>;
template class RepositoryBase<AppointmentItemEntity>;
template class RepositoryBase<ContactItemEntity>;
template class RepositoryBase<SeriesCutEntity>;
template class RepositoryBase<CIExpandedDataEntity, qint64>;
template class RepositoryBase<CIExpandedSettingsEntity, int>;
template class RepositoryBase<TaskAccountEntity>;
template class RepositoryBase<TaskListEntity>;
template class RepositoryBase<TaskItemEntity>;

} // namespace Brevant

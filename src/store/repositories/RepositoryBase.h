#pragma once

#include "store/Entities.h"

#include <optional>
#include <vector>

namespace Brevant {

class Connection;

/// What every table offers. Instantiated once for each entity, in the source file.
template <class Entity, class Key = QUuid>
class RepositoryBase
{
public:
    explicit RepositoryBase(Connection& connection) : connection_(connection) {}

    /// Creates the table and its indexes, or adds the columns and indexes that it lacks.
    void CreateTable();
    /// Whether `CreateTable` has nothing left to do.
    bool IsTableCurrent() const;

    /// In the order in which the rows were stored.
    std::vector<Entity> GetAll() const;
    std::optional<Entity> Find(const Key& key) const;
    /// Throws when there is no such row.
    Entity Get(const Key& key) const;

    void Insert(const Entity& entity);
    /// Writes every column. Does nothing when the row is gone.
    void Update(const Entity& entity);
    /// Writes only the columns in which the two differ, keeping what others have stored in the rest meanwhile.
    void UpdateChanged(const Entity& before, const Entity& after);
    void Delete(const Key& key);
    void DeleteAll();

protected:
    Connection& connection_;
};

} // namespace Brevant

#pragma once

#include "common/serialization/Shape.h"
#include "store/sqlite/Connection.h"

#include <string>
#include <vector>

namespace Brevant {

struct TableIndex
{
    const char* Name;
    std::vector<const char*> Columns;
    bool IsUnique = false;
    /// Limits the index to some rows.
    const char* Where = nullptr;
};

/// Maps a record to a table through its field list: a column for each field, the first being the key. Records are
/// passed untyped, so that the mapping is compiled once; `RepositoryBase` is the typed face.
class Table
{
public:
    enum class KeyKind { Given, AutoNumbered };
    enum class OnConflict { Fail, Skip };

    /// `retiredIndexes` names the indexes that earlier versions made on the table and this one no longer wants.
    Table(std::string name, const Shape& record, std::vector<TableIndex> indexes = {}, KeyKind keyKind = KeyKind::Given,
          std::vector<const char*> retiredIndexes = {});

    const std::string& Name() const { return name_; }

    /// Creates what is missing of the table, its columns and its indexes, and drops the retired indexes. Leaves every
    /// other index alone: a later version may have made it, a unique one among them.
    void CreateOrMigrate(Connection& connection) const;
    bool IsCurrent(Connection& connection) const;

    /// "SELECT <all columns> FROM <table> ", for `ReadRow`.
    const std::string& SelectSql() const { return selectSql_; }
    /// "WHERE <key> = ?"
    const std::string& KeyCondition() const { return keyCondition_; }
    void ReadRow(Statement& row, void* record) const;

    /// False when the row was skipped.
    bool Insert(Connection& connection, const void* record, OnConflict onConflict = OnConflict::Fail) const;
    /// Writes the columns in which the record differs from `before`, or all of them without it.
    void Update(Connection& connection, const void* record, const void* before = nullptr) const;

private:
    std::string Declaration(const Field& column) const;
    std::vector<const Field*> MissingColumns(Connection& connection) const;

    std::string name_;
    const std::vector<Field>& columns_;
    std::vector<TableIndex> indexes_;
    std::vector<const char*> retiredIndexes_;
    KeyKind keyKind_;
    std::string selectSql_;
    std::string keyCondition_;
    std::string insertSql_;
    std::string insertOrSkipSql_;
};

} // namespace Brevant

#pragma once

#include <QString>

/// The SQLite file that all of the application's processes share. Nothing here ever deletes or replaces it.
namespace Brevant::Database {

/// The full path of the file.
QString Name();
/// Where earlier versions kept it.
QString OldName();

/// Creates the file, or brings an older one up to date, in one transaction. Cheap when there is nothing to do.
/// Throws `StoreException` when the file is damaged or cannot be written.
void CreateDatabaseStructure();

/// Whether the file can be opened and has the current tables, columns and indexes.
bool ExistsAndCorrect();

} // namespace Brevant::Database

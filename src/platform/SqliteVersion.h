#pragma once

namespace Brevant::SqliteVersion {

/// Whether SQLite of that version number (as `sqlite3_libversion_number` gives it) copies a write-ahead log into its
/// file soundly while other connections commit. Before 3.51.3, and 3.44.6 and 3.50.7 in those series, a copy that
/// starts right after another has copied the whole log, while a third connection starts the log over, may lose that
/// connection's transaction or damage the file.
bool MayCopyLogBesideWriters(int version);

/// The same of the SQLite in use.
bool MayCopyLogBesideWriters();

} // namespace Brevant::SqliteVersion

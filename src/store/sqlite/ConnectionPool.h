#pragma once

#include "store/sqlite/Connection.h"

#include <memory>

/// Keeps a few connections open between units of work, with their statements and page caches. Safe on any thread.
namespace Brevant::ConnectionPool {

/// An idle connection to the file, or else a new one.
std::unique_ptr<Connection> Take(const QString& path, bool create);
void GiveBack(std::unique_ptr<Connection> connection);
/// Closes the idle connections, and the one that copies the log in the background.
void CloseIdle();

} // namespace Brevant::ConnectionPool

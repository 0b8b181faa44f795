#pragma once

#include "store/sqlite/Connection.h"

#include <QString>
#include <functional>

namespace Brevant {

class Transaction;

/// Calls `write` for each index below `count`, in as many transactions as it takes to keep each one short. What was
/// committed before an error stays.
void WriteInBatches(const QString& name, size_t count, const std::function<void(Transaction&, size_t)>& write,
                    Durability durability = Durability::Full);

} // namespace Brevant

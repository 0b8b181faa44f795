#include "accounts/sync/WriteInBatches.h"

#include "store/Transaction.h"

#include <QDeadlineTimer>

namespace Brevant {
namespace {

/// About the longest that a user's edit waits for its turn. Shorter batches spend their time on committing.
constexpr std::chrono::milliseconds kBatchDuration(50);

} // namespace

void WriteInBatches(const QString& name, size_t count, const std::function<void(Transaction&, size_t)>& write,
                    Durability durability)
{
    for (size_t index = 0; index < count;) {
        UnitOfWork unitOfWork(name);
        Transaction transaction(unitOfWork, {}, durability);
        const QDeadlineTimer deadline(kBatchDuration);
        do {
            write(transaction, index++);
        } while (index < count && !deadline.hasExpired());
        transaction.Commit();
    }
}

} // namespace Brevant

#include "accounts/sync/ChangeReceiver.h"

#include "accounts/sync/WriteInBatches.h"
#include "common/errors/Exception.h"

namespace Brevant {
namespace {

constexpr size_t kMaxQueuedChanges = 1000;

} // namespace

void ChangeReceiver::Commit()
{
    queue_.push_back([this](Transaction& transaction) { StoreMarker(transaction); });
    Flush();
}

void ChangeReceiver::Enqueue(Change change)
{
    queue_.push_back(std::move(change));
    if (queue_.size() >= kMaxQueuedChanges) {
        run_.CheckCancelled();
        Flush();
    }
}

void ChangeReceiver::Flush()
{
    // A provider may have caught the error, but no marker must follow changes that were lost.
    if (storeFailure_)
        std::rethrow_exception(storeFailure_);
    BeforeFlush();
    const std::vector<Change> changes = std::exchange(queue_, {});
    try {
        // Only what the service sent: a lost batch takes the marker after it along, and is received again.
        WriteInBatches(
            result_.SyncResultName, changes.size(),
            [&](Transaction& transaction, size_t index) { changes[index](transaction); }, Durability::Refetchable);
    } catch (...) {
        storeFailure_ = std::current_exception();
        throw;
    }
}

void ChangeReceiver::RequireID(const ProviderItem& item)
{
    if (item.ID().isEmpty())
        throw FormatException("The service sent an item without an id.");
}

} // namespace Brevant

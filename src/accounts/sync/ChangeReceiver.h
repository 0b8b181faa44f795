#pragma once

#include "accounts/ProviderItem.h"
#include "accounts/sync/SyncRun.h"

#include <functional>
#include <vector>

namespace Brevant {

class Transaction;

/// Takes a service's changes from a provider's receive hook and stores them in the order given.
///
/// Changes wait in a queue and are written in short transactions, so the store is never locked during a request and
/// the user's edits get in between. A change marker is written only after the changes that came before it; when the
/// hook throws, the stored marker stays and the next synchronisation asks for the same changes again.
///
/// An item that cannot be read or mapped is recorded in the result, keeps its stored copy, and stops nothing.
class ChangeReceiver
{
public:
    ChangeReceiver(const ChangeReceiver&) = delete;
    ChangeReceiver& operator=(const ChangeReceiver&) = delete;

    SyncResult& Result() { return result_; }

    /// Treats an error in the provider's own reading of one item like one in its mapping. False when there was one.
    bool GuardItem(const std::function<void()>& work) { return run_.Guard(result_, work); }

    /// Stores the waiting changes and then the change marker. It follows the hook by itself; call it to keep the
    /// progress of a page, or a cleared marker, whatever happens next.
    void Commit();

protected:
    using Change = std::function<void(Transaction&)>;

    ChangeReceiver(const SyncRun& run, SyncResult& result) : run_(run), result_(result) {}
    ~ChangeReceiver() = default;

    void Enqueue(Change change);
    /// Stores the waiting changes, so that a lookup finds them.
    void Flush();
    static void RequireID(const ProviderItem& item);

private:
    /// Runs at the start of every flush, on the synchronisation's thread, before any change is written.
    virtual void BeforeFlush() {}
    virtual void StoreMarker(Transaction& transaction) = 0;

    const SyncRun& run_;
    SyncResult& result_;
    std::vector<Change> queue_;
    std::exception_ptr storeFailure_;
};

} // namespace Brevant

#pragma once

#include "common/async/Event.h"
#include "common/locks/AsyncLock.h"
#include "common/locks/MutexLock.h"
#include "model/sync/SyncParam.h"
#include "model/sync/SyncResult.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

namespace Brevant {

/// What the calendar model and the task model share: the list of accounts, and their synchronisation under a lock
/// that also keeps other processes out.
///
/// Any thread may call any member. All but the getters block, so the GUI thread reaches them through `OnWorker`.
/// Events are raised on the calling thread, often with the lock held: a listener must not wait for an operation that
/// needs it.
class ModelBase
{
public:
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;
    virtual ~ModelBase() = default;

    /// Raised before `LastSyncResults` is replaced and `IsSyncing` is cleared.
    Event<AllSyncResults> SyncFinished;
    Event<> IsSyncingChanged;
    Event<> LastSyncResultsChanged;

    /// A snapshot, in the order in which the accounts were loaded and added.
    std::vector<std::shared_ptr<IAccount>> Accounts() const;
    bool IsSyncing() const { return isSyncing_; }
    std::optional<AllSyncResults> LastSyncResults() const;

    /// Replaces the accounts and initialises each.
    void Load(std::vector<std::shared_ptr<IAccount>> accounts);
    /// Waits for a running synchronisation, then deletes the account and its stored data.
    void RemoveAccount(const std::shared_ptr<IAccount>& account);

    /// Synchronises the accounts side by side, a thread each, after any synchronisation that is running. Gives none
    /// when cancelled before it began or after an unexpected error, which is reported. Throws only
    /// `MutexLockedException`, when another process kept the lock for longer than `MaxLockWaitMs`.
    std::optional<AllSyncResults> Sync(std::stop_token cancelSync, SyncParam syncParam);
    /// Returns once nothing holds the lock. Cancel the synchronisation first.
    void WaitCancelSync();

    /// Tells the listeners that everything may have changed, as after another process's synchronisation.
    void DatabaseContentChanged() { OnModelUpdated(UpdateRange::All()); }
    virtual void OnModelUpdated(const UpdateRange& updateRange) = 0;

protected:
    /// `name` is for the log.
    ModelBase(QString name, MutexLockType lockType);

    /// Runs `work` while no synchronisation of this or another process does.
    void RunSyncLockCode(const std::function<void()>& work, std::optional<int> maxLockWaitMs = {},
                         std::stop_token cancel = {});
    /// Initialises the account first.
    void AppendAccount(std::shared_ptr<IAccount> account);
    std::shared_ptr<IAccount> FindAccount(const QUuid& accountID) const;

private:
    /// The one account that the request is for, or null for all.
    virtual std::shared_ptr<IAccount> ChooseAccountToSync(const SyncParam& syncParam) const
    {
        return syncParam.AccountToSync;
    }
    /// Keeps what the model derives from the accounts' data up to date. Runs before and after the accounts.
    virtual void MaintainDerivedData(AllSyncResults&) {}
    /// Adds what that maintenance has to tell the user, once, after the accounts, so that it can leave out what they
    /// told.
    virtual void TellOfDerivedData(AllSyncResults&) {}
    /// Runs after the listeners have heard of the result.
    virtual void OnSyncAnnounced() {}

    AllSyncResults ExecuteSync(std::stop_token cancelSync, const SyncParam& syncParam);
    void SyncAccounts(std::stop_token cancelSync, const SyncParam& syncParam, AllSyncResults& results) const;
    void Announce(const AllSyncResults& results);
    void SetSyncing(bool isSyncing);

    const QString name_;
    const MutexLockType lockType_;
    AsyncLock syncLock_;
    std::atomic<bool> isSyncing_ = false;

    mutable std::mutex stateLock_;
    std::vector<std::shared_ptr<IAccount>> accounts_;
    std::optional<AllSyncResults> lastSyncResults_;
};

} // namespace Brevant

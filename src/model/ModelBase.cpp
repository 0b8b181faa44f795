/*
 * Keeps the list of accounts and runs their synchronisation. `Sync` picks the account, takes the
 * locks through `RunSyncLockCode` and calls `ExecuteSync`, which maintains the derived data around
 * the parallel account pass and then announces the results. `stateLock_` guards the account list
 * and the last results, and is held just long enough to copy or change them, never while listeners
 * or accounts are called.
 */
#include "model/ModelBase.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/errors/ReportedStep.h"
#include "common/http/NetworkConnection.h"
#include "common/logging/Logger.h"
#include "common/time/Clock.h"
#include "model/accounts/IAccount.h"

#include <QScopeGuard>
#include <future>

namespace Brevant {
namespace {

/// Runs one step of the account pass and turns its failure into the result's code.
void RecordingFailure(AllSyncResults& results, const std::function<void()>& step)
{
    // A later failure replaces the code of an earlier one: NoInternet from one account and another
    // error from the next give AccountErrors. The two connection failures set the code without
    // adding an error entry.
    try {
        step();
    } catch (const NoNetworkAvailableException&) {
        results.AllSyncResultCode = AllSyncResultCode::NoNetwork;
    } catch (const NoInternetAvailableException&) {
        results.AllSyncResultCode = AllSyncResultCode::NoInternet;
    } catch (const std::exception& error) {
        results.AddError(error);
        results.AllSyncResultCode = AllSyncResultCode::AccountErrors;
        Logger::LogError(error);
    }
}

} // namespace

ModelBase::ModelBase(QString name, MutexLockType lockType) : name_(std::move(name)), lockType_(lockType) {}

std::vector<std::shared_ptr<IAccount>> ModelBase::Accounts() const
{
    const std::scoped_lock lock(stateLock_);
    return accounts_;
}

std::optional<AllSyncResults> ModelBase::LastSyncResults() const
{
    const std::scoped_lock lock(stateLock_);
    return lastSyncResults_;
}

std::shared_ptr<IAccount> ModelBase::FindAccount(const QUuid& accountID) const
{
    const auto accounts = Accounts();
    const auto found = std::ranges::find(accounts, accountID, &IAccount::AccountID);
    return found == accounts.end() ? nullptr : *found;
}

void ModelBase::Load(std::vector<std::shared_ptr<IAccount>> accounts)
{
    {
        // The lock ends before `Init` runs, because a `std::mutex` cannot be taken again by the
        // thread that holds it and `Accounts` needs it.
        const std::scoped_lock lock(stateLock_);
        accounts_ = accounts;
    }
    for (const auto& account : accounts)
        account->Init();
}

void ModelBase::AppendAccount(std::shared_ptr<IAccount> account)
{
    // Initialising first means that no snapshot holds the account half ready, and that a failure
    // here leaves the list unchanged.
    account->Init();
    const std::scoped_lock lock(stateLock_);
    accounts_.push_back(std::move(account));
}

void ModelBase::RemoveAccount(const std::shared_ptr<IAccount>& account)
{
    RunSyncLockCode([&] {
        // If this throws, the account stays in the list and nothing is announced.
        account->Remove();
        {
            const std::scoped_lock lock(stateLock_);
            std::erase(accounts_, account);
        }
        DatabaseContentChanged();
    });
}

void ModelBase::RunSyncLockCode(const std::function<void()>& work, std::optional<int> maxLockWaitMs,
                                std::stop_token cancel)
{
    // The lock within the process comes first, so one thread at a time competes for the one across
    // processes. Both are held until `work` returns or throws, and are released in reverse order.
    // `maxLockWaitMs` limits the second wait alone.
    const auto inProcess = syncLock_.Lock(cancel);
    const auto acrossProcesses = MutexLock::CreateLock(lockType_, maxLockWaitMs, cancel);
    work();
}

void ModelBase::WaitCancelSync()
{
    // The lock is given back at once; taking it serves to wait for its holder.
    syncLock_.Lock().reset();
}

std::optional<AllSyncResults> ModelBase::Sync(std::stop_token cancelSync, SyncParam syncParam)
{
    std::optional<AllSyncResults> results;
    try {
        syncParam.AccountToSync = ChooseAccountToSync(syncParam);
        const auto execute = [&] {
            // Catches a cancellation that arrived during the wait for the locks, before
            // `ExecuteSync` announces anything.
            ThrowIfCancelled(cancelSync);
            results = ExecuteSync(cancelSync, syncParam);
        };
        RunSyncLockCode(execute, syncParam.MaxLockWaitMs, cancelSync);
    } catch (const MutexLockedException&) {
        // Caught ahead of `std::exception`, which would otherwise report it instead of passing it
        // to the caller.
        throw;
    } catch (const OperationCanceledException&) {
        // Cancelled before it began: nothing ran and nothing is announced.
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error);
    }
    return results;
}

AllSyncResults ModelBase::ExecuteSync(std::stop_token cancelSync, const SyncParam& syncParam)
{
    Logger::LogInfo(name_ + ".ExecuteSync Start");
    const auto timing = Logger::LogTime(Module::Model, "ExecuteSync");
    SetSyncing(true);
    const auto syncing = qScopeGuard([this] { SetSyncing(false); });

    AllSyncResults results;
    // Carried over so that a failed, cancelled or single-account run does not lose the time of the
    // last full success.
    if (const auto previous = LastSyncResults())
        results.LastFullSyncSuccesDateTime = previous->LastFullSyncSuccesDateTime;

    MaintainDerivedData(results);
    SyncAccounts(cancelSync, syncParam, results);
    MaintainDerivedData(results);
    // The background run shows its results to no one: what is to be told waits for the application.
    if (syncParam.SyncReason != SyncReason::BackgroundInterval &&
        syncParam.SyncReason != SyncReason::BackgroundNotification)
        TellOfDerivedData(results);

    // Must precede the check below, or a cancelled run could count as a full success.
    if (cancelSync.stop_requested())
        results.AllSyncResultCode = AllSyncResultCode::Cancelled;
    if (!syncParam.AccountToSync && results.AllSyncResultCode == AllSyncResultCode::Succes)
        results.LastFullSyncSuccesDateTime = Clock::Now();

    Announce(results);
    Logger::LogInfo(name_ + ".ExecuteSync Finished");
    return results;
}

void ModelBase::SyncAccounts(std::stop_token cancelSync, const SyncParam& syncParam, AllSyncResults& results) const
{
    std::vector<std::future<AccountSyncResult>> running;
    RecordingFailure(results, [&] {
        // A failure here starts no account, and the loop below then has nothing to await.
        NetworkConnection::CheckNetworkAvailable();
        for (const auto& account : Accounts()) {
            if (!syncParam.AccountToSync || syncParam.AccountToSync == account)
                running.push_back(std::async(std::launch::async, &IAccount::Sync, account, cancelSync, syncParam));
        }
    });
    // Every account is awaited whatever became of the others: none may run on after the lock is released.
    for (auto& account : running)
        RecordingFailure(results, [&] { results.AddAccountSyncResult(account.get()); });
}

void ModelBase::Announce(const AllSyncResults& results)
{
    // A failing listener must not keep a synchronisation from ending properly.
    RunReported("ExecuteSync", [&] {
        // An exception from one of these three calls skips the rest of them, but the results are
        // still stored below.
        OnModelUpdated(results.UpdateRange);
        SyncFinished.Raise(results);
        OnSyncAnnounced();
    });
    {
        // Released before the event is raised, so that a listener can call `LastSyncResults` and
        // get the new results.
        const std::scoped_lock lock(stateLock_);
        lastSyncResults_ = results;
    }
    RunReported("ExecuteSync", [&] { LastSyncResultsChanged.Raise(); });
}

void ModelBase::SetSyncing(bool isSyncing)
{
    // Set before the event, so that listeners read the new state. `ExecuteSync` also comes here
    // from a scope guard, whose destructor must not let an exception out.
    isSyncing_ = isSyncing;
    RunReported("ExecuteSync", [&] { IsSyncingChanged.Raise(); });
}

} // namespace Brevant

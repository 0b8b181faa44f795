#pragma once

#include "common/time/DateTime.h"
#include "model/sync/UpdateRange.h"

#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Brevant {

class IAccount;

struct SyncResultError
{
    /// The step that recorded it.
    QString SyncResultName;
    QString ErrorMessage;
    QString Details;
};

/// What one step of a synchronisation changed locally and what went wrong. Steps form a tree.
struct SyncResult
{
    explicit SyncResult(QString name = {}) : SyncResultName(std::move(name)) {}
    SyncResult(const SyncResult&) = default;
    SyncResult(SyncResult&&) = default;
    SyncResult& operator=(const SyncResult&) = default;
    SyncResult& operator=(SyncResult&&) = default;
    virtual ~SyncResult() = default;

    QString SyncResultName;
    /// The counts and the range include those of the sub-results.
    int Added = 0;
    int Updated = 0;
    int Deleted = 0;
    Brevant::UpdateRange UpdateRange;
    /// Of this step alone.
    std::vector<SyncResultError> Errors;
    /// What the user must hear of although nothing failed, such as an edit that ended otherwise than the user made it.
    /// Of this step alone.
    std::vector<SyncResultError> Messages;
    std::vector<SyncResult> SubSyncResults;

    /// Add a step when it has finished: later changes to it are not seen here.
    void AddSubResult(SyncResult result);
    void AddError(const QString& message, const QString& details);
    void AddError(const std::exception& error);
    /// In plain words, for the user; `details` for whoever reads the log. It leaves the result a success.
    void AddMessage(const QString& message, const QString& details);

    /// This step's errors, then those of its sub-results, depth first.
    std::vector<SyncResultError> AllErrors() const;
    /// The same for the messages.
    std::vector<SyncResultError> AllMessages() const;
    bool HasErrors() const;
    bool HasChanges() const { return Added > 0 || Updated > 0 || Deleted > 0; }

private:
    virtual void OnErrorAdded() {}
};

enum class AccountSyncResultCode { Succes = 0, AuthorizationError = 1, Errors = 2, Cancelled = 3 };
QUILLON_ENUM_NAMES(AccountSyncResultCode, Succes, AuthorizationError, Errors, Cancelled)

/// The result of one account. Any error added turns the code to `Errors`, so other codes are set last.
struct AccountSyncResult : SyncResult
{
    using SyncResult::SyncResult;

    Brevant::AccountSyncResultCode AccountSyncResultCode = Brevant::AccountSyncResultCode::Succes;
    /// Weak, because an account keeps its last result.
    std::weak_ptr<IAccount> Account;

private:
    void OnErrorAdded() override { AccountSyncResultCode = Brevant::AccountSyncResultCode::Errors; }
};

enum class AllSyncResultCode { Succes = 0, NoNetwork = 1, NoInternet = 2, AccountErrors = 3, Cancelled = 4 };
QUILLON_ENUM_NAMES(AllSyncResultCode, Succes, NoNetwork, NoInternet, AccountErrors, Cancelled)

/// The result of one synchronisation of a model.
struct AllSyncResults : SyncResult
{
    AllSyncResults() : SyncResult("All") {}

    Brevant::AllSyncResultCode AllSyncResultCode = Brevant::AllSyncResultCode::Succes;
    /// When all accounts last synchronised without error, as far as this process knows.
    std::optional<DateTime> LastFullSyncSuccesDateTime;
    /// `SubSyncResults` again, each with its account and code.
    std::vector<AccountSyncResult> AccountSyncResults;

    void AddAccountSyncResult(AccountSyncResult result);
};

} // namespace Brevant

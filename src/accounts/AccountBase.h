#pragma once

#include "accounts/sync/SyncRun.h"
#include "common/locks/AsyncLock.h"
#include "model/accounts/IAccountFactory.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace Brevant {

class IOAuthToken;
struct OAuth2Client;
class Transaction;
class UnitOfWork;

/// Who the user is at a service.
struct ProviderAccountInfo
{
    QString ProviderAccountEMail;
    /// Must be the same text for the same user every time.
    QString ProviderAccountID;
    QString DefaultAccountDescription;
    /// The checked credentials with what the check has found out, such as the server's address. They are stored in
    /// their place.
    std::optional<AccountSecurityInfo> CompletedSecurityInfo;
};

/// What every account stores of itself.
struct AccountIdentity
{
    QUuid AccountID;
    QString ProviderAccountEMail;
    QString ProviderAccountID;
    QString AccountDescription;
    Brevant::AccountSecurityInfo AccountSecurityInfo;
};

/// What calendar and task accounts have in common: identity, credentials and the frame of a synchronisation.
/// `Interface` is `ICalendarAccount` or `ITaskAccount`.
///
/// The hooks that talk to the service run within one *operation* at a time (creating the account, checking new
/// credentials, synchronising) and on that operation's thread. What a provider keeps between them, such as a
/// connection, needs no lock.
template <class Interface>
class AccountBase : public Interface
{
public:
    /// A factory calls one of these two on a new object. `Create` asks the service; `Init` then stores the account.
    void Create(std::stop_token cancel, const Brevant::AccountSecurityInfo& securityInfo,
                const IAccountOptions& options);
    void Load(const QUuid& accountID);

    QUuid AccountID() const final;
    QString ProviderAccountID() const final;
    QString ProviderAccountEMail() const final;
    QString AccountDescription() const final;
    Brevant::AccountSecurityInfo AccountSecurityInfo() const final;
    std::optional<AccountSyncResult> LastSyncResult() const final;

    void Init() final;
    void UpdateSecurityInfo(std::stop_token cancel, const Brevant::AccountSecurityInfo& securityInfo) final;
    AccountSyncResult Sync(std::stop_token cancel, const SyncParam& syncParam) override;

protected:
    /// Signs in with the given credentials, which need not be the stored ones. It opens every operation. Refused
    /// credentials are an `AccountAuthorizationException`.
    virtual ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) = 0;
    /// Comes before the account check of a synchronisation.
    virtual void InitSync(const SyncParam&) {}
    /// Closes every operation, also one that failed: the moment to drop connections and downloads.
    virtual void EndOperation() noexcept {}

    /// Of the running operation; pass it to every request.
    std::stop_token CancellationToken() const { return run_.CancellationToken(); }
    const SyncRun& CurrentRun() const { return run_; }
    void CheckCancelled() const { run_.CheckCancelled(); }
    /// `subject` names the calendar or task list that the line is about.
    void LogSync(const QString& message, const QString& subject = {}, const SyncResult* result = nullptr) const
    {
        run_.Log(message, subject, result);
    }

    /// The token of the credentials, for requests; when it is refreshed, the account stores the new one. Throws
    /// `AccountAuthorizationException` when the credentials hold no token.
    std::shared_ptr<IOAuthToken> TokenSource(const OAuth2Client& client,
                                             const Brevant::AccountSecurityInfo& securityInfo);
    std::shared_ptr<IOAuthToken> TokenSource(const OAuth2Client& client);

private:
    friend class AccountProviderBase;
    friend class TaskAccountProviderBase;
    class Operation;

    /// The part of `Create` that follows a successful account check.
    virtual void CompleteCreation(const IAccountOptions& options) = 0;
    virtual void StoreNewAccount(const AccountIdentity& identity) = 0;
    virtual AccountIdentity ReadIdentity(UnitOfWork& unitOfWork, const QUuid& accountID) = 0;
    virtual void WriteIdentity(Transaction& transaction, const AccountIdentity& identity) = 0;
    /// Throws when a synchronisation must not go on as the user that the service reports.
    virtual void VerifyUser(const ProviderAccountInfo&) const {}
    /// The part of `Sync` that follows a successful account check.
    virtual void SyncContent(const SyncParam& syncParam, AccountSyncResult& result) = 0;

    void CheckAccountStatus(AccountSyncResult& result);
    void RequireSameUser(const ProviderAccountInfo& info) const;
    void OnTokenRefresh(const OAuth2AccessToken& previous, const OAuth2AccessToken& refreshed);
    /// Applies the change to what is stored now, so that another process's writes survive.
    void ChangeIdentity(const std::function<void(AccountIdentity&)>& change);
    void ReloadIdentity(const QUuid& accountID);
    void SetIdentity(AccountIdentity identity);
    void SetLastSyncResult(const AccountSyncResult& result);
    bool IsNew() const { return isNew_; }

    AsyncLock operationLock_;
    SyncRun run_;

    /// Keeps the copy in memory in the order of the writes. Taken before the store's write lock.
    std::mutex storeMutex_;
    std::atomic<bool> isNew_ = false;

    /// Never held while waiting for anything, so that the getters suit the GUI thread.
    mutable std::mutex stateMutex_;
    AccountIdentity identity_;
    std::optional<AccountSyncResult> lastSyncResult_;
};

} // namespace Brevant

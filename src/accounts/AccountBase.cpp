#include "accounts/AccountBase.h"

#include "accounts/AccountExceptions.h"
#include "accounts/web/OAuth2.h"
#include "common/http/NetworkConnection.h"
#include "common/logging/Logger.h"
#include "common/text/Localizer.h"
#include "model/accounts/ICalendarAccount.h"
#include "model/accounts/ITaskAccount.h"
#include "store/Transaction.h"

namespace Brevant {

/// Gives the calling thread the provider's hooks to itself while it lives.
template <class Interface>
class AccountBase<Interface>::Operation
{
public:
    Operation(AccountBase& account, const std::stop_token& cancel)
        : account_(account), lock_(account.operationLock_.Lock(cancel))
    {
        account_.run_ = SyncRun(account_.AccountType(), cancel);
    }

    ~Operation() { account_.EndOperation(); }

private:
    AccountBase& account_;
    AsyncLock::Releaser lock_;
};

template <class Interface>
void AccountBase<Interface>::Create(std::stop_token cancel, const Brevant::AccountSecurityInfo& securityInfo,
                                    const IAccountOptions& options)
{
    NetworkConnection::CheckNetworkAvailable();
    const Operation operation(*this, cancel);
    isNew_ = true;
    SetIdentity({.AccountID = QUuid::createUuid(), .AccountSecurityInfo = securityInfo});

    const ProviderAccountInfo info = CheckProviderAccountInfo(securityInfo);
    ChangeIdentity([&](AccountIdentity& identity) {
        identity.ProviderAccountID = info.ProviderAccountID;
        identity.ProviderAccountEMail = info.ProviderAccountEMail;
        identity.AccountDescription = info.DefaultAccountDescription;
        if (info.CompletedSecurityInfo)
            identity.AccountSecurityInfo = *info.CompletedSecurityInfo;
    });
    CheckCancelled();
    CompleteCreation(options);
}

template <class Interface>
void AccountBase<Interface>::Load(const QUuid& accountID)
{
    ReloadIdentity(accountID);
}

template <class Interface>
void AccountBase<Interface>::Init()
{
    const std::lock_guard writing(storeMutex_);
    if (!isNew_)
        return;
    // Only holders of storeMutex_ change the identity, so it can be read here without its own lock.
    StoreNewAccount(identity_);
    isNew_ = false;
}

template <class Interface>
QUuid AccountBase<Interface>::AccountID() const
{
    const std::lock_guard lock(stateMutex_);
    return identity_.AccountID;
}

template <class Interface>
QString AccountBase<Interface>::ProviderAccountID() const
{
    const std::lock_guard lock(stateMutex_);
    return identity_.ProviderAccountID;
}

template <class Interface>
QString AccountBase<Interface>::ProviderAccountEMail() const
{
    const std::lock_guard lock(stateMutex_);
    return identity_.ProviderAccountEMail;
}

template <class Interface>
QString AccountBase<Interface>::AccountDescription() const
{
    const std::lock_guard lock(stateMutex_);
    return identity_.AccountDescription;
}

template <class Interface>
AccountSecurityInfo AccountBase<Interface>::AccountSecurityInfo() const
{
    const std::lock_guard lock(stateMutex_);
    return identity_.AccountSecurityInfo;
}

template <class Interface>
std::optional<AccountSyncResult> AccountBase<Interface>::LastSyncResult() const
{
    const std::lock_guard lock(stateMutex_);
    return lastSyncResult_;
}

template <class Interface>
void AccountBase<Interface>::UpdateSecurityInfo(std::stop_token cancel,
                                                const Brevant::AccountSecurityInfo& securityInfo)
{
    const Operation operation(*this, cancel);
    const ProviderAccountInfo info = CheckProviderAccountInfo(securityInfo);
    RequireSameUser(info);
    ChangeIdentity([&](AccountIdentity& identity) {
        identity.AccountSecurityInfo = info.CompletedSecurityInfo.value_or(securityInfo);
    });
}

template <class Interface>
AccountSyncResult AccountBase<Interface>::Sync(std::stop_token cancel, const SyncParam& syncParam)
{
    AccountSyncResult result(AccountDescription());
    result.Account = this->weak_from_this();
    const SyncRun run(this->AccountType(), cancel);
    run.Log("Start");
    try {
        const auto timing = Logger::LogTime(Module::Account, "Sync " + result.SyncResultName);
        run.Guard(result, [&] {
            const Operation operation(*this, cancel);
            // Another process may have refreshed the token since.
            ReloadIdentity(AccountID());
            InitSync(syncParam);
            CheckCancelled();
            CheckAccountStatus(result);
            if (result.AccountSyncResultCode == AccountSyncResultCode::Succes)
                SyncContent(syncParam, result);
        });
    } catch (const OperationCanceledException&) {
        // The code below says so.
    }

    if (cancel.stop_requested()) {
        run.Log("Cancelled");
        result.AccountSyncResultCode = AccountSyncResultCode::Cancelled;
    } else {
        SetLastSyncResult(result);
    }
    return result;
}

template <class Interface>
void AccountBase<Interface>::CheckAccountStatus(AccountSyncResult& result)
{
    try {
        const ProviderAccountInfo info = CheckProviderAccountInfo(AccountSecurityInfo());
        CheckCancelled();
        VerifyUser(info);
        if (info.ProviderAccountEMail != ProviderAccountEMail())
            ChangeIdentity([&](AccountIdentity& stored) { stored.ProviderAccountEMail = info.ProviderAccountEMail; });
    } catch (const AccountAuthorizationException& error) {
        result.AddError(error);
        result.AccountSyncResultCode = AccountSyncResultCode::AuthorizationError;
    }
}

template <class Interface>
void AccountBase<Interface>::RequireSameUser(const ProviderAccountInfo& info) const
{
    if (info.ProviderAccountID != ProviderAccountID())
        throw AccountSecurityInfoException(Localizer::GetString("AccountSecurityInfoMismatch"));
}

template <class Interface>
std::shared_ptr<IOAuthToken> AccountBase<Interface>::TokenSource(const OAuth2Client& client,
                                                                 const Brevant::AccountSecurityInfo& securityInfo)
{
    if (!securityInfo.OAuth2AccessToken)
        throw AccountAuthorizationException::InformationMissing();
    return std::make_shared<OAuth2>(client, *securityInfo.OAuth2AccessToken,
                                    std::bind_front(&AccountBase::OnTokenRefresh, this));
}

template <class Interface>
std::shared_ptr<IOAuthToken> AccountBase<Interface>::TokenSource(const OAuth2Client& client)
{
    return TokenSource(client, AccountSecurityInfo());
}

template <class Interface>
void AccountBase<Interface>::OnTokenRefresh(const OAuth2AccessToken& previous, const OAuth2AccessToken& refreshed)
{
    ChangeIdentity([&](AccountIdentity& identity) {
        // Any other token is that of credentials still being checked, which may be another user's.
        if (auto& stored = identity.AccountSecurityInfo.OAuth2AccessToken; stored == previous)
            stored = refreshed;
    });
}

template <class Interface>
void AccountBase<Interface>::ChangeIdentity(const std::function<void(AccountIdentity&)>& change)
{
    const std::lock_guard writing(storeMutex_);
    AccountIdentity identity = identity_;
    if (isNew_) {
        change(identity);
    } else {
        UnitOfWork unitOfWork("StoreAccountEntity");
        Transaction transaction(unitOfWork);
        identity = ReadIdentity(unitOfWork, identity.AccountID);
        change(identity);
        WriteIdentity(transaction, identity);
        transaction.Commit();
    }
    SetIdentity(std::move(identity));
}

template <class Interface>
void AccountBase<Interface>::ReloadIdentity(const QUuid& accountID)
{
    const std::lock_guard writing(storeMutex_);
    UnitOfWork unitOfWork("GetAccount");
    SetIdentity(ReadIdentity(unitOfWork, accountID));
}

template <class Interface>
void AccountBase<Interface>::SetIdentity(AccountIdentity identity)
{
    const std::lock_guard lock(stateMutex_);
    identity_ = std::move(identity);
}

template <class Interface>
void AccountBase<Interface>::SetLastSyncResult(const AccountSyncResult& result)
{
    const std::lock_guard lock(stateMutex_);
    lastSyncResult_ = result;
}

template class AccountBase<ICalendarAccount>;
template class AccountBase<ITaskAccount>;

} // namespace Brevant

#pragma once

#include "common/settings/AccountSecurityInfo.h"
#include "model/accounts/AccountType.h"
#include "model/sync/SyncParam.h"
#include "model/sync/SyncResult.h"

#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <stop_token>

namespace Brevant {

/// An account at a service, made by an `IAccountFactory` and always held by `shared_ptr`.
///
/// Any thread may call any member, also while `Sync` runs. The identity getters answer from memory; the other
/// operations block on the store or the network and do not belong on the GUI thread.
class IAccount : public std::enable_shared_from_this<IAccount>
{
public:
    virtual ~IAccount() = default;

    virtual QUuid AccountID() const = 0;
    virtual Brevant::AccountType AccountType() const = 0;
    /// Who the user is at the service. With the type it tells whether an account is connected already.
    virtual QString ProviderAccountID() const = 0;
    virtual QString ProviderAccountEMail() const = 0;
    virtual QString AccountDescription() const = 0;
    virtual Brevant::AccountSecurityInfo AccountSecurityInfo() const = 0;
    /// None until this process has synchronised the account.
    virtual std::optional<AccountSyncResult> LastSyncResult() const = 0;

    /// Stores a newly created account; does nothing for a loaded one.
    virtual void Init() = 0;
    /// Checks new credentials with the service and stores them. Throws when they are refused or are another user's.
    virtual void UpdateSecurityInfo(std::stop_token cancel, const Brevant::AccountSecurityInfo& securityInfo) = 0;
    /// Reports failure and cancellation in its result instead of throwing.
    virtual AccountSyncResult Sync(std::stop_token cancel, const SyncParam& syncParam) = 0;
    /// Deletes the account and all its data from the store, leaving the service alone.
    virtual void Remove() = 0;
};

} // namespace Brevant

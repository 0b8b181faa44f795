#pragma once

#include "model/accounts/IAccount.h"

#include <atomic>
#include <functional>

namespace Brevant {

/// What every kind of account has, doing as a test tells it. The models are tested against accounts that misbehave in
/// ways that no real one can be made to.
template <class Interface>
struct ScriptedAccount : Interface
{
    QUuid Id = QUuid::createUuid();
    Brevant::AccountType Type = Brevant::AccountType::CalDAV;
    QString User = Id.toString();
    std::function<void(AccountSyncResult&)> OnSync = [](AccountSyncResult&) {};
    std::atomic<int> Inits = 0;
    std::atomic<int> Syncs = 0;
    std::atomic<bool> Removed = false;

    QUuid AccountID() const override { return Id; }
    Brevant::AccountType AccountType() const override { return Type; }
    QString ProviderAccountID() const override { return User; }
    QString ProviderAccountEMail() const override { return {}; }
    QString AccountDescription() const override { return {}; }
    Brevant::AccountSecurityInfo AccountSecurityInfo() const override { return {}; }
    std::optional<AccountSyncResult> LastSyncResult() const override { return {}; }
    void Init() override { ++Inits; }
    void UpdateSecurityInfo(std::stop_token, const Brevant::AccountSecurityInfo&) override {}
    void Remove() override { Removed = true; }

    AccountSyncResult Sync(std::stop_token, const SyncParam&) override
    {
        ++Syncs;
        AccountSyncResult result(User);
        OnSync(result);
        return result;
    }
};

} // namespace Brevant

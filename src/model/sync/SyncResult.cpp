#include "model/sync/SyncResult.h"

#include "common/errors/Exception.h"

#include <algorithm>

namespace Brevant {

void SyncResult::AddSubResult(SyncResult result)
{
    Added += result.Added;
    Updated += result.Updated;
    Deleted += result.Deleted;
    UpdateRange.Merge(result.UpdateRange);
    if (result.HasErrors())
        OnErrorAdded();
    SubSyncResults.push_back(std::move(result));
}

void SyncResult::AddError(const QString& message, const QString& details)
{
    Errors.push_back({SyncResultName, message, details});
    OnErrorAdded();
}

void SyncResult::AddError(const std::exception& error)
{
    const QString message = QString::fromUtf8(error.what());
    const auto* ours = dynamic_cast<const Exception*>(&error);
    AddError(message, ours ? ours->ToString() : QString(TypeNameOf(error) + ": " + message));
}

void SyncResult::AddMessage(const QString& message, const QString& details)
{
    Messages.push_back({SyncResultName, message, details});
}

std::vector<SyncResultError> SyncResult::AllErrors() const
{
    std::vector<SyncResultError> errors = Errors;
    for (const SyncResult& step : SubSyncResults)
        std::ranges::move(step.AllErrors(), std::back_inserter(errors));
    return errors;
}

std::vector<SyncResultError> SyncResult::AllMessages() const
{
    std::vector<SyncResultError> messages = Messages;
    for (const SyncResult& step : SubSyncResults)
        std::ranges::move(step.AllMessages(), std::back_inserter(messages));
    return messages;
}

bool SyncResult::HasErrors() const
{
    return !Errors.empty() || std::ranges::any_of(SubSyncResults, &SyncResult::HasErrors);
}

void AllSyncResults::AddAccountSyncResult(AccountSyncResult result)
{
    AddSubResult(result);
    if (result.AccountSyncResultCode != AccountSyncResultCode::Succes)
        AllSyncResultCode = Brevant::AllSyncResultCode::AccountErrors;
    AccountSyncResults.push_back(std::move(result));
}

} // namespace Brevant

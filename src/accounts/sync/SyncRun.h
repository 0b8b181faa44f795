#pragma once

#include "model/accounts/AccountType.h"
#include "model/sync/SyncResult.h"

#include <functional>
#include <stop_token>

namespace Brevant {

/// What the steps of one synchronisation share: its cancellation, its log, and the rule that an error is recorded
/// where it happens and the next step runs all the same.
class SyncRun
{
public:
    SyncRun() = default;
    SyncRun(AccountType accountType, std::stop_token cancel);

    std::stop_token CancellationToken() const { return cancel_; }
    void CheckCancelled() const;
    /// Whether the error is the cancellation of this run. One that nobody asked for is an error like any other.
    bool IsCancellation(const std::exception& error) const;

    /// "SYNC CalDAV - Home - message (3,1,0)", the subject and the counts only when given.
    void Log(const QString& message, const QString& subject = {}, const SyncResult* result = nullptr) const;

    /// Records what `work` throws in `result`, and says whether it succeeded. Only cancellation passes.
    bool Guard(SyncResult& result, const std::function<void()>& work) const;

    /// Runs guarded work with a result of its own. That joins `parent` even when the run is cancelled halfway, so the
    /// views still hear of what was stored.
    void Step(SyncResult& parent, const QString& name, const std::function<void(SyncResult&)>& work) const;
    /// The same between the log lines "Start <activity>" and "End <activity>".
    void LoggedStep(SyncResult& parent, const QString& name, const QString& activity, const QString& subject,
                    const std::function<void(SyncResult&)>& work) const;

private:
    void HandleUnexpectedSyncException(const std::exception& error, SyncResult& result) const;

    AccountType accountType_{};
    std::stop_token cancel_;
};

} // namespace Brevant

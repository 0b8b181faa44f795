/*
 * Runs the work of a synchronisation step by step and turns its exceptions into recorded errors.
 * LoggedStep wraps Step, which passes the work to Guard with a fresh result. Guard rethrows what
 * IsCancellation accepts and hands other standard exceptions to HandleUnexpectedSyncException.
 */
#include "accounts/sync/SyncRun.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/Logger.h"

namespace Brevant {

SyncRun::SyncRun(AccountType accountType, std::stop_token cancel)
    : accountType_(accountType), cancel_(std::move(cancel))
{
}

void SyncRun::CheckCancelled() const
{
    ThrowIfCancelled(cancel_);
}

void SyncRun::Log(const QString& message, const QString& subject, const SyncResult* result) const
{
    if (!Logger::IsEnabled(Module::Synchronisation))
        return;
    QString line = "SYNC " + EnumName(accountType_) + " - ";
    if (!subject.isEmpty())
        line += subject + " - ";
    line += message;
    if (result)
        line += QString(" (%1,%2,%3)").arg(result->Added).arg(result->Updated).arg(result->Deleted);
    Logger::LogDebug(Module::Synchronisation, line);
}

bool SyncRun::Guard(SyncResult& result, const std::function<void()>& work) const
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        if (IsCancellation(error))
            throw;
        HandleUnexpectedSyncException(error, result);
        return false;
    }
}

bool SyncRun::IsCancellation(const std::exception& error) const
{
    // Both conditions must hold: a cancellation thrown without a stop request, such as one from
    // within a request, is recorded as an error.
    return cancel_.stop_requested() && dynamic_cast<const OperationCanceledException*>(&error);
}

void SyncRun::Step(SyncResult& parent, const QString& name, const std::function<void(SyncResult&)>& work) const
{
    // Checked before the result exists, so a step that never started adds nothing to the parent.
    CheckCancelled();
    SyncResult result(name);
    try {
        Guard(result, [&] { work(result); });
    } catch (const OperationCanceledException&) {
        // Guard lets a cancellation through, so the partial result has to be moved into the parent
        // here before unwinding goes on.
        parent.AddSubResult(std::move(result));
        throw;
    }
    parent.AddSubResult(std::move(result));
}

void SyncRun::LoggedStep(SyncResult& parent, const QString& name, const QString& activity, const QString& subject,
                         const std::function<void(SyncResult&)>& work) const
{
    Log("Start " + activity, subject);
    Step(parent, name, work);
    // Step has just appended its result, so the last one is this step's; on cancellation it throws
    // and no end line is logged.
    Log("End " + activity, subject, &parent.SubSyncResults.back());
}

void SyncRun::HandleUnexpectedSyncException(const std::exception& error, SyncResult& result) const
{
    result.AddError(error);
    Log("ERROR: " + QString::fromUtf8(error.what()));
    GlobalExceptionHandler::HandleUnexpectedError(error, false);
}

} // namespace Brevant

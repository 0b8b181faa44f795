#include "store/Transaction.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/Logger.h"
#include "store/sqlite/Connection.h"
#include "store/sqlite/WriteLock.h"

#include <QScopeGuard>
#include <atomic>

namespace Brevant {
namespace {

thread_local bool threadHoldsWriteLock = false;
std::atomic<quint64> lastSerial = 0;

} // namespace

Transaction::Transaction(Brevant::UnitOfWork& unitOfWork, QString callerName, Durability durability)
    : unitOfWork_(unitOfWork),
      name_(callerName.isEmpty() ? unitOfWork.Caller() : std::move(callerName)),
      serial_(++lastSerial)
{
    if (threadHoldsWriteLock)
        throw InvalidOperationException("Transaction " + name_ + " would wait for its own thread for ever.");

    Logger::LogDebug(Module::SqlTransaction, "TryStart transaction: " + name_);
    writeLock_ = ProcessWriteLock().Lock();
    Logger::LogDebug(Module::SqlTransaction, "Start transaction: " + name_);
    unitOfWork_.DbConnection().Begin(durability);
    threadHoldsWriteLock = true;
}

Transaction::~Transaction()
{
    try {
        Rollback();
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
    }
}

void Transaction::Commit()
{
    if (!writeLock_)
        throw InvalidOperationException("Transaction " + name_ + " has ended already.");

    Logger::LogDebug(Module::SqlTransaction, "Commit transaction: " + name_);
    try {
        unitOfWork_.DbConnection().Commit();
    } catch (...) {
        Rollback();
        throw;
    }
    End();
}

void Transaction::Rollback()
{
    if (!writeLock_)
        return;

    Logger::LogDebug(Module::SqlTransaction, "Rollback transaction: " + name_);
    const auto end = qScopeGuard([this] { End(); });
    unitOfWork_.DbConnection().Rollback();
}

void Transaction::End() noexcept
{
    threadHoldsWriteLock = false;
    writeLock_.reset();
}

} // namespace Brevant

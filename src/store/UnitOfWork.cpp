#include "store/UnitOfWork.h"

#include "common/logging/IntelliTrace.h"
#include "common/logging/Logger.h"
#include "store/Database.h"
#include "store/sqlite/ConnectionPool.h"

namespace Brevant {
namespace {

std::unique_ptr<Connection> Open(const QString& caller, UnitOfWork::OpenMode mode)
{
    IntelliTrace::SqlIntelliTrace().AddInfo(IntelliAction::Starting, caller);
    const QString path = Database::Name();
    Logger::LogDebug(Module::SqlUnitOfWork, "Start unitOfWork: " + path);
    return ConnectionPool::Take(path, mode == UnitOfWork::OpenMode::Create);
}

} // namespace

UnitOfWork::UnitOfWork(QString caller, OpenMode mode) : caller_(std::move(caller)), connection_(Open(caller_, mode)) {}

UnitOfWork::~UnitOfWork()
{
    IntelliTrace::SqlIntelliTrace().AddInfo(IntelliAction::Ended, caller_);
    Logger::LogDebug(Module::SqlUnitOfWork, "Dispose unitOfWork");
    ConnectionPool::GiveBack(std::move(connection_));
}

int UnitOfWork::ExecuteSql(const QString& sql)
{
    return connection_->Execute(sql.toStdString());
}

} // namespace Brevant

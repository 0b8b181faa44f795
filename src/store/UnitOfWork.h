#pragma once

#include "store/repositories/CIExpandedRepository.h"
#include "store/repositories/ItemRepositories.h"
#include "store/repositories/TaskRepositories.h"

#include <memory>

namespace Brevant {

/// A connection to the database, borrowed for one operation on one thread, with a repository for each table.
///
/// Connections are pooled with their prepared statements, so making one is cheap. Reads never wait for a writer;
/// writes belong in a `Transaction`. Every failure is a `StoreException`.
class UnitOfWork
{
public:
    enum class OpenMode { Existing, Create };

    /// `caller` names the operation in the trace that goes with error reports.
    explicit UnitOfWork(QString caller, OpenMode mode = OpenMode::Existing);
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;
    ~UnitOfWork();

    const QString& Caller() const { return caller_; }
    Connection& DbConnection() const { return *connection_; }
    /// Runs one statement and returns how many rows it changed.
    int ExecuteSql(const QString& sql);

private:
    // Declared before the repositories, which borrow it.
    QString caller_;
    std::unique_ptr<Connection> connection_;

public:
    AccountRepository Accounts{*connection_};
    CalendarRepository Calendars{*connection_};
    AppointmentItemRepository AppointmentItems{*connection_};
    ContactItemRepository ContactItems{*connection_};
    SeriesCutRepository SeriesCuts{*connection_};
    CIExpandedRepository CIExpanded{*connection_};
    CIExpandedSettingsRepository CIExpandedSettings{*connection_};
    TaskAccountRepository TaskAccounts{*connection_};
    TaskListRepository TaskLists{*connection_};
    TaskItemRepository TaskItems{*connection_};
};

} // namespace Brevant

#include "store/Database.h"

#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "platform/Folders.h"
#include "platform/NamedMutex.h"
#include "store/StoreException.h"
#include "store/Transaction.h"

#include <QFile>

namespace Brevant::Database {
namespace {

constexpr auto kFileName = "/Quillon.db";

/// When there is a file in both places the current one is used and the old one is left alone.
void MoveFromOldLocation()
{
    if (!QFile::exists(OldName()) || QFile::exists(Name()))
        return;
    // The journals hold changes that the file lacks. They go first, so that a move cut short is taken up again.
    for (const char* suffix : {"-wal", "-journal", ""}) {
        QFile file(OldName() + suffix);
        if (file.exists() && !file.rename(Name() + suffix)) {
            throw StoreException(StoreFailure::Inaccessible,
                                 Localizer::GetString("DatabaseInaccessible", file.fileName(), file.errorString()));
        }
    }
}

bool IsCurrent(const UnitOfWork& store)
{
    return store.Accounts.IsTableCurrent() && store.Calendars.IsTableCurrent() &&
           store.AppointmentItems.IsTableCurrent() && store.ContactItems.IsTableCurrent() &&
           store.SeriesCuts.IsTableCurrent() && store.CIExpanded.IsTableCurrent() &&
           store.CIExpandedSettings.IsTableCurrent() && store.TaskAccounts.IsTableCurrent() &&
           store.TaskLists.IsTableCurrent() && store.TaskItems.IsTableCurrent();
}

} // namespace

QString Name()
{
    return Folders::Shared("TarnDatabase") + kFileName;
}

QString OldName()
{
    return Folders::Local() + kFileName;
}

void CreateDatabaseStructure()
{
    // SQLite's own locks cover neither the move nor two processes switching to the write-ahead log at once.
    NamedMutex mutex("Quillon_CreateDatabase");
    mutex.Wait(std::nullopt);

    MoveFromOldLocation();
    UnitOfWork store("CreateDatabaseStructure", UnitOfWork::OpenMode::Create);
    const bool isCurrent = IsCurrent(store);
    store.ExecuteSql("PRAGMA journal_mode = WAL");
    if (isCurrent)
        return;

    Transaction transaction(store);
    store.Accounts.CreateTable();
    store.Calendars.CreateTable();
    store.AppointmentItems.CreateTable();
    store.ContactItems.CreateTable();
    store.SeriesCuts.CreateTable();
    store.CIExpanded.CreateTable();
    store.CIExpandedSettings.CreateTable(ApplicationSettings::Instance().MaxHistoryDataInMonths());
    store.TaskAccounts.CreateTable();
    store.TaskLists.CreateTable();
    store.TaskItems.CreateTable();
    transaction.Commit();
}

bool ExistsAndCorrect()
{
    try {
        return IsCurrent(UnitOfWork("ExistsAndCorrect"));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Brevant::Database

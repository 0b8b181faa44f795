#pragma once

#include "store/repositories/RepositoryBase.h"

#include <QStringList>
#include <string>

namespace Brevant {

/// The occurrence index: one row for each thing that a view shows inside the expansion window, and an r-tree over the
/// UTC days that each row touches. Rows are never changed, only deleted and inserted.
class CIExpandedRepository : private RepositoryBase<CIExpandedDataEntity, qint64>
{
public:
    using RepositoryBase::GetAll;
    using RepositoryBase::RepositoryBase;

    void CreateTable();
    bool IsTableCurrent() const;

    /// An item without length is stored as one millisecond long. Throws when its id is indexed already.
    void Insert(const ICalendarItem& item);
    /// False, and no change, when its id is indexed already.
    bool InsertIfNotExists(const ICalendarItem& item);

    /// Removes every occurrence of one appointment, contact or task.
    /// How many rows it had.
    int DeleteForCalendarItem(const QUuid& calendarItemID);
    /// This and the next four find their rows through the source rows: call them before deleting those.
    void DeleteForCalendar(const QUuid& calendarID);
    void DeleteAppointmentsForAccount(const QUuid& accountID);
    void DeleteContactsForAccount(const QUuid& accountID);
    void DeleteTasksForAccount(const QUuid& accountID);
    void DeleteForTaskList(const QUuid& taskListID);
    void DeleteAll();

    /// The items that overlap the range, in no particular order. Birthdays get their emoji, as in `Search`.
    std::vector<ICalendarItem> Query(DateTime rangeStart, DateTime rangeEnd, const std::vector<int>& excludeCategories,
                                     const std::vector<RsvpType>& rsvpStatus, bool liveTileFilter) const;
    /// Also finds declined and unanswered invitations.
    std::vector<ICalendarItem> Search(const QString& searchText, const std::vector<int>& excludeCategories, bool future,
                                      int maxResults) const;
    QStringList GetSubjectSuggestions(const QString& searchText, int maxRows) const;
    QStringList GetLocationSuggestions(const QString& searchText, int maxRows) const;
    std::vector<int> GetUsedCategories() const;
    std::optional<ICalendarItem> GetByUniqueModelID(const UniqueModelID& id) const;

private:
    bool InsertRow(const ICalendarItem& item, bool skipExisting);
    int DeleteForSources(const std::string& sourceIds, const QUuid& parameter);
    QStringList GetSuggestions(const std::string& column, const QString& searchText, int maxRows) const;
};

class CIExpandedSettingsRepository : private RepositoryBase<CIExpandedSettingsEntity, int>
{
public:
    using RepositoryBase::IsTableCurrent;
    using RepositoryBase::RepositoryBase;
    using RepositoryBase::Update;

    /// Also inserts the row, if there is none, with an empty window at the start of the history.
    void CreateTable(int maxHistoryInMonths);
    CIExpandedSettingsEntity Get() const;
    /// Makes the window empty again.
    void Reset(int maxHistoryInMonths);
};

} // namespace Brevant

#include "store/repositories/CIExpandedRepository.h"

#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "store/repositories/Schema.h"

namespace Brevant {
namespace {

const std::string kSelectItems = "SELECT d.UniqueModelID, d.Subject, d.Location, d.StartDateTime, d.EndDateTime, "
                                 "d.IsAllDay, d.ReminderMinutesBeforeStart, d.RsvpStatus, d.CalendarItemType, "
                                 "d.CategoryID ";
const std::string kCategoryIsShown = "d.CategoryID NOT IN (SELECT value FROM json_each(?)) ";

/// The r-tree's days were worked out in the zone that the device was in then, which may be a day off from today's.
constexpr TimeSpan kZoneSlack = TimeSpan::FromHours(26);

int DayNumber(DateTime day)
{
    return day.Year() * 10'000 + day.Month() * 100 + day.Day();
}

/// The UTC day on which the time falls, as yyyyMMdd.
int ToLowerUtcInt(DateTime value)
{
    return DayNumber(value.ToUniversalTime());
}

/// The first UTC day that begins at or after the time.
int ToUpperUtcInt(DateTime value)
{
    const DateTime utc = value.ToUniversalTime();
    return DayNumber(utc > utc.Date() ? utc.AddDays(1) : utc);
}

void ReadItem(Statement& row, ICalendarItem& item)
{
    QString id;
    row.Read(id, item.Subject, item.Location, item.StartDateTime, item.EndDateTime, item.IsAllDay,
             item.ReminderMinutesBeforeStart, item.RsvpStatus, item.CalendarItemType, item.CategoryID);
    item.UniqueModelID = UniqueModelID::Parse(id);
    item.StartDateTime = item.StartDateTime.WithKind(DateTimeKind::Local);
    item.EndDateTime = item.EndDateTime.WithKind(DateTimeKind::Local);
}

std::vector<ICalendarItem> WithBirthdayEmoji(std::vector<ICalendarItem> items)
{
    const auto& settings = ApplicationSettings::Instance();
    if (settings.EnableEmojis()) {
        const QString prefix = settings.BirthdayEmoji() + ' ';
        for (ICalendarItem& item : items) {
            if (item.CalendarItemType == CalendarItemType::Birthday)
                item.Subject.prepend(prefix);
        }
    }
    return items;
}

CIExpandedSettingsEntity EmptyWindow(int maxHistoryInMonths)
{
    const DateTime historyStart = Clock::Today().AddMonths(-maxHistoryInMonths);
    return {.ExpandedStartDateTime = historyStart, .ExpandedEndDateTime = historyStart};
}

} // namespace

void CIExpandedRepository::CreateTable()
{
    if (!connection_.Has("CIExpanded_index")) {
        connection_.Execute(
            "CREATE VIRTUAL TABLE CIExpanded_index USING rtree_i32(\nCIExpandedId,\nStartDayUtc, EndDayUtc\n);");
    }
    RepositoryBase::CreateTable();
}

bool CIExpandedRepository::IsTableCurrent() const
{
    return connection_.Has("CIExpanded_index") && RepositoryBase::IsTableCurrent();
}

void CIExpandedRepository::Insert(const ICalendarItem& item)
{
    InsertRow(item, false);
}

bool CIExpandedRepository::InsertIfNotExists(const ICalendarItem& item)
{
    return InsertRow(item, true);
}

bool CIExpandedRepository::InsertRow(const ICalendarItem& item, bool skipExisting)
{
    const DateTime start = item.StartDateTime;
    const DateTime end = item.EndDateTime > start ? item.EndDateTime : start.AddMilliseconds(1);
    const CIExpandedDataEntity row{.Subject = item.Subject,
                                   .StartDateTime = start,
                                   .EndDateTime = end,
                                   .Location = item.Location,
                                   .IsAllDay = item.IsAllDay,
                                   .ReminderMinutesBeforeStart = item.ReminderMinutesBeforeStart,
                                   .CategoryID = item.CategoryID,
                                   .CalendarItemType = item.CalendarItemType,
                                   .RsvpStatus = item.RsvpStatus,
                                   .CalendarItemId = item.UniqueModelID.ID,
                                   .UniqueModelID = item.UniqueModelID.ToString()};
    const auto onConflict = skipExisting ? Table::OnConflict::Skip : Table::OnConflict::Fail;
    if (!TableOf<CIExpandedDataEntity>().Insert(connection_, &row, onConflict))
        return false;

    // Around a clock change a later reading can be an earlier instant, and the r-tree refuses a reversed span.
    const int startDay = ToLowerUtcInt(start);
    connection_.Execute("INSERT INTO CIExpanded_index VALUES (?, ?, ?)", connection_.LastInsertRowId(), startDay,
                        std::max(startDay, ToUpperUtcInt(end)));
    return true;
}

int CIExpandedRepository::DeleteForSources(const std::string& sourceIds, const QUuid& parameter)
{
    const std::string rows = "FROM CIExpanded_data WHERE CalendarItemId IN (" + sourceIds + ')';
    connection_.Execute("DELETE FROM CIExpanded_index WHERE CIExpandedId IN (SELECT CIExpandedId " + rows + ')',
                        parameter);
    return connection_.Execute("DELETE " + rows, parameter);
}

int CIExpandedRepository::DeleteForCalendarItem(const QUuid& calendarItemID)
{
    return DeleteForSources("?", calendarItemID);
}

void CIExpandedRepository::DeleteForCalendar(const QUuid& calendarID)
{
    DeleteForSources("SELECT AppointmentItemID FROM AppointmentItem WHERE CalendarID = ?", calendarID);
}

void CIExpandedRepository::DeleteAppointmentsForAccount(const QUuid& accountID)
{
    DeleteForSources("SELECT AppointmentItemID FROM AppointmentItem WHERE AccountID = ?", accountID);
}

void CIExpandedRepository::DeleteContactsForAccount(const QUuid& accountID)
{
    DeleteForSources("SELECT ContactItemID FROM ContactItem WHERE AccountID = ?", accountID);
}

void CIExpandedRepository::DeleteTasksForAccount(const QUuid& accountID)
{
    DeleteForSources("SELECT TaskItemID FROM TaskItem WHERE AccountID = ?", accountID);
}

void CIExpandedRepository::DeleteForTaskList(const QUuid& taskListID)
{
    DeleteForSources("SELECT TaskItemID FROM TaskItem WHERE TaskListID = ?", taskListID);
}

void CIExpandedRepository::DeleteAll()
{
    connection_.Execute("DELETE FROM CIExpanded_index");
    RepositoryBase::DeleteAll();
}

std::vector<ICalendarItem> CIExpandedRepository::Query(DateTime rangeStart, DateTime rangeEnd,
                                                       const std::vector<int>& excludeCategories,
                                                       const std::vector<RsvpType>& rsvpStatus,
                                                       bool liveTileFilter) const
{
    const std::string candidates = "FROM CIExpanded_index WHERE StartDayUtc < ? AND EndDayUtc > ?";
    const int upperDay = ToUpperUtcInt(rangeEnd + kZoneSlack);
    const int lowerDay = ToLowerUtcInt(rangeStart - kZoneSlack);

    // Unlike a join, IN visits the rows in the order in which they lie in the file.
    std::string sql = kSelectItems + "FROM CIExpanded_data d WHERE d.CIExpandedId IN (SELECT CIExpandedId " +
                      candidates +
                      ") AND d.StartDateTime < ? AND d.EndDateTime > ? "
                      "AND d.RsvpStatus IN (SELECT value FROM json_each(?)) AND " +
                      kCategoryIsShown;
    if (liveTileFilter) {
        sql += "AND NOT EXISTS (SELECT 1 FROM AppointmentItem a CROSS JOIN Calendar c ON c.CalendarID = a.CalendarID "
               "WHERE a.AppointmentItemID = d.CalendarItemId AND c.HideOnLiveTile = 1)";
    }

    // Counting in the r-tree costs far less than growing the list does.
    std::vector<ICalendarItem> items;
    items.reserve(connection_.Scalar<int>("SELECT count(*) " + candidates, upperDay, lowerDay));
    Statement row = connection_.Prepare(sql, upperDay, lowerDay, rangeEnd, rangeStart, rsvpStatus, excludeCategories);
    while (row.Step())
        ReadItem(row, items.emplace_back());
    return WithBirthdayEmoji(std::move(items));
}

std::vector<ICalendarItem> CIExpandedRepository::Search(const QString& searchText,
                                                        const std::vector<int>& excludeCategories, bool future,
                                                        int maxResults) const
{
    const std::string sql = kSelectItems + "FROM CIExpanded_data d WHERE " +
                            (future ? "d.EndDateTime > ? " : "d.StartDateTime < ? ") +
                            "AND (d.Subject LIKE ? OR d.Location LIKE ?) AND " + kCategoryIsShown +
                            (future ? "ORDER BY d.StartDateTime" : "ORDER BY d.EndDateTime DESC") + " LIMIT ?";
    const QString pattern = Containing(searchText);
    return WithBirthdayEmoji(
        connection_.Query<ICalendarItem>(ReadItem, sql, Clock::Now(), pattern, pattern, excludeCategories, maxResults));
}

QStringList CIExpandedRepository::GetSubjectSuggestions(const QString& searchText, int maxRows) const
{
    return GetSuggestions("Subject", searchText, maxRows);
}

QStringList CIExpandedRepository::GetLocationSuggestions(const QString& searchText, int maxRows) const
{
    return GetSuggestions("Location", searchText, maxRows);
}

QStringList CIExpandedRepository::GetSuggestions(const std::string& column, const QString& searchText,
                                                 int maxRows) const
{
    const std::string sql = "SELECT " + column + " AS Suggestion FROM CIExpanded_data " +
                            "WHERE Suggestion LIKE ? AND EndDateTime > ? AND RsvpStatus = ? AND CalendarItemType = ? "
                            "GROUP BY Suggestion ORDER BY count(*) DESC LIMIT ?";
    const auto texts = connection_.Column<QString>(sql, Containing(searchText), Clock::UtcNow().AddYears(-1),
                                                   RsvpType::None, CalendarItemType::Appointment, maxRows);
    return {texts.begin(), texts.end()};
}

std::vector<int> CIExpandedRepository::GetUsedCategories() const
{
    return connection_.Column<int>("SELECT DISTINCT CategoryID FROM CIExpanded_data");
}

std::optional<ICalendarItem> CIExpandedRepository::GetByUniqueModelID(const UniqueModelID& id) const
{
    auto items = connection_.Query<ICalendarItem>(
        ReadItem, kSelectItems + "FROM CIExpanded_data d WHERE d.UniqueModelID = ?", id.ToString());
    return items.empty() ? std::nullopt : std::optional(std::move(items.front()));
}

void CIExpandedSettingsRepository::CreateTable(int maxHistoryInMonths)
{
    RepositoryBase::CreateTable();
    const CIExpandedSettingsEntity window = EmptyWindow(maxHistoryInMonths);
    if (!Find(window.CIExpandedSettingsId))
        Insert(window);
}

CIExpandedSettingsEntity CIExpandedSettingsRepository::Get() const
{
    return RepositoryBase::Get(CIExpandedSettingsEntity().CIExpandedSettingsId);
}

void CIExpandedSettingsRepository::Reset(int maxHistoryInMonths)
{
    UpdateChanged(Get(), EmptyWindow(maxHistoryInMonths));
}

} // namespace Brevant

#pragma once

#include "model/items/CalendarItem.h"
#include "model/items/InviteData.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace Brevant {

class ViewSettings;

/// The dates for which series and birthdays have been expanded into the occurrence index.
struct IExpansionRange
{
    DateTime ExpandedStartDateTime;
    DateTime ExpandedEndDateTime;

    bool operator==(const IExpansionRange&) const = default;
};

/// The read side of the calendar views. Like the other data managers it blocks and is safe from any thread.
class IExpandedDataManager
{
public:
    virtual ~IExpandedDataManager() = default;

    virtual IExpansionRange GetCurrentRange() const = 0;
    virtual IExpansionRange UpdateStartDateTime(DateTime expandedStartDateTime) = 0;
    virtual IExpansionRange UpdateEndDateTime(DateTime expandedEndDateTime) = 0;
    /// Where the window ought to end: 25 months from today, or where it does if that gains no more than a month.
    virtual DateTime GetNewEndDateTime() const = 0;

    virtual std::vector<int> GetUsedCategories() const = 0;
    /// The items that overlap the period, in no particular order. Declined invitations are left out, and unanswered
    /// ones unless the user wants them; `liveTileFilter` also leaves out the calendars hidden from the tile.
    virtual std::vector<ICalendarItem> QueryCalendarItems(DateTime dayStartDate, DateTime dayEndDate,
                                                          const ViewSettings& viewSettings,
                                                          bool liveTileFilter) const = 0;
    /// The account of an appointment or contact; the null id for a task or an unknown item.
    virtual QUuid GetAccountIdForModelId(const UniqueModelID& id) const = 0;
    virtual std::optional<ICalendarItem> GetCalendarItemFromExpanded(const UniqueModelID& id) const = 0;
    /// The items with the text in their subject or location, nearest to now first: those not yet ended, or else those
    /// already begun.
    virtual std::vector<ICalendarItem> SearchCalendarItems(const QString& queryText, const ViewSettings& viewSettings,
                                                           bool future, int maxResults) const = 0;
    /// From the user's own recent appointments, most used first.
    virtual QStringList GetSubjectSuggestions(const QString& searchText, int maxRows) const = 0;
    virtual QStringList GetLocationSuggestions(const QString& searchText, int maxRows) const = 0;
};

/// The invitations that have not ended yet, earliest first.
class IInvitesDataManager
{
public:
    virtual ~IInvitesDataManager() = default;

    virtual std::vector<IInviteData> GetUnanswered(const ViewSettings& viewSettings) const = 0;
    /// Over all categories, whatever the views leave out.
    virtual int GetUnansweredCount() const = 0;
    virtual std::vector<IInviteData> GetDeclined(const ViewSettings& viewSettings) const = 0;
};

/// The provider's records as they are stored, for diagnosis; a null text when there is none.
class IDebugDataManager
{
public:
    virtual ~IDebugDataManager() = default;

    virtual QString GetAppointmentDebugData(const UniqueModelID& id) const = 0;
    virtual QString GetCalendarDebugData(const QUuid& calendarID) const = 0;
};

} // namespace Brevant

#pragma once

#include "model/items/InviteData.h"
#include "model/items/MeetingPerson.h"
#include "store/repositories/RepositoryBase.h"

namespace Brevant {

/// Enough of a stored appointment or contact to tell whether the service has a newer one.
struct ProviderItemMarker
{
    /// The row's key.
    QUuid ID;
    QString ProviderItemID;
    QString ProviderItemLastUpdated;
    /// The rest is for appointments only.
    DateTime StartDateTime;
    DateTime EndDateTime;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::None;
};

using AccountRepository = RepositoryBase<AccountEntity>;

class CalendarRepository : public RepositoryBase<CalendarEntity>
{
public:
    using RepositoryBase::GetAll;
    using RepositoryBase::RepositoryBase;

    /// In the order in which they were stored.
    std::vector<CalendarEntity> GetAll(const QUuid& accountID) const;
    /// Forgets the synchronisation token of every calendar of every account of that type.
    void ClearSyncState(AccountType accountType);
    QString GetDebugData(const QUuid& calendarID) const;
};

/// Lists come in no particular order. A row that only touches the edge of a range is not in it.
class AppointmentItemRepository : public RepositoryBase<AppointmentItemEntity>
{
public:
    using RepositoryBase::RepositoryBase;

    std::vector<AppointmentItemEntity> GetList(const QUuid& accountID, DateTime startRange, DateTime endRange) const;
    std::vector<AppointmentItemEntity> GetList(const QUuid& accountID, const QUuid& calendarID, DateTime startRange,
                                               DateTime endRange) const;
    std::vector<AppointmentItemEntity> GetList(const QUuid& accountID, const QUuid& calendarID,
                                               DateTime endsAfter) const;
    std::vector<AppointmentItemEntity> GetList(const QUuid& accountID, const QUuid& calendarID) const;
    /// The rows with a change to send, of their own or of an occurrence, in the order in which they were stored.
    std::vector<AppointmentItemEntity> GetListToSync(const QUuid& accountID, const QUuid& calendarID) const;
    /// Every row of the calendar, without the cost of its stored record.
    std::vector<ProviderItemMarker> GetMarkers(const QUuid& accountID, const QUuid& calendarID) const;
    /// The series of the account that end after that time (or never) and whose stored record names a frequency within a
    /// day (HOURLY, MINUTELY or SECONDLY, in any case): every series whose rule repeats within a day, and perhaps some
    /// whose text merely names one.
    std::vector<QUuid> GetSeriesNamingFrequenciesWithinADay(const QUuid& accountID, DateTime endsAfter) const;
    /// Throws when several rows match.
    std::optional<AppointmentItemEntity> GetByProviderID(const QUuid& accountID, const QUuid& calendarID,
                                                         const QString& providerID) const;

    /// The appointments with that answer that have not ended, earliest first.
    std::vector<IInviteData> GetInvitesList(RsvpType rsvpStatus, const std::vector<int>& excludeCategories) const;
    /// How many appointments with that answer have not ended.
    int GetCount(RsvpType rsvpStatus) const;
    QString GetDebugData(const QUuid& appointmentItemID) const;

    void DeleteForCalendar(const QUuid& calendarID);
};

/// Of the series of an account, by the appointment's id.
class SeriesCutRepository : public RepositoryBase<SeriesCutEntity>
{
public:
    using RepositoryBase::RepositoryBase;

    /// The subjects of the series of the account whose cut has not been told, in the order in which they were cut.
    std::vector<QString> GetUntoldSubjects(const QUuid& accountID) const;
    void MarkTold(const QUuid& accountID);
    /// Before the calendar's appointments go.
    void DeleteForCalendar(const QUuid& calendarID);
};

class ContactItemRepository : public RepositoryBase<ContactItemEntity>
{
public:
    using RepositoryBase::RepositoryBase;

    std::vector<ContactItemEntity> GetList(const QUuid& accountID) const;
    std::vector<ProviderItemMarker> GetMarkers(const QUuid& accountID) const;
    /// Throws when several rows match.
    std::optional<ContactItemEntity> GetByProviderID(const QUuid& accountID, const QString& providerID) const;
    /// The contacts with an e-mail address whose name or address holds the text; "%" and "_" are wildcards.
    std::vector<MeetingPerson> Search(const QUuid& accountID, const QString& searchText, int maxResults) const;

    void DeleteForAccount(const QUuid& accountID);
};

} // namespace Brevant

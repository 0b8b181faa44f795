#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "accounts/sync/ChangeReceiver.h"
#include "model/DataManagers.h"

#include <QHash>
#include <QSet>
#include <atomic>

namespace Brevant {

struct AppointmentItemEntity;
struct AppointmentRows;
struct ProviderItemMarker;
class StorageManager;
class UnitOfWork;

/// Takes the changes of one calendar.
class CalendarReceiver final : public ChangeReceiver
{
public:
    /// With `keepsPendingCopies`, an appointment with changes waiting to be sent, its own or its occurrences', keeps
    /// its stored copy: the receive neither replaces nor deletes it.
    CalendarReceiver(const SyncRun& run, SyncResult& result, StorageManager& storage, CachedCalendar calendar,
                     bool keepsPendingCopies = false);

    /// Its `SyncState` and `LastEventUpdateTime` are the change marker: set them as the changes come in.
    CachedCalendar& Calendar() { return calendar_; }
    /// The dates that the views can show, in local time.
    IExpansionRange ExpansionRange() const { return window_; }

    /// The user's unsent edits of a known event stay in force. The second form also replaces the records of the
    /// series' changed and cancelled occurrences. With `refusedAddition`, the id of an addition that the service
    /// refused though it holds it, the item takes that addition's place while it stays refused: one appointment, the
    /// service's version, and the addition ends as a refused change does, told.
    void SyncReceiveAppointmentCreateOrUpdate(ProviderItem item);
    void SyncReceiveAppointmentCreateOrUpdate(ProviderItem item, std::vector<ProviderItem> modifiedOrDeletedOccurences,
                                              const QUuid& refusedAddition = {});
    /// Deletes the appointment even when the user has edited it, unless its copy is kept. An unknown id is no error.
    void SyncReceiveAppointmentDelete(const QString& providerID);
    /// Lets `change` file received occurrences with a stored series, which counts as one added item. It runs later, so
    /// it must own what it uses. False when no such series is stored.
    bool SyncReceiveOccurrences(const QString& seriesProviderID, std::function<void(CachedAppointment&)> change);
    /// After a complete listing: deletes the appointments that are not in it and end after `endingAfter`. Those that
    /// were never sent stay. List the ids of unreadable items too.
    void DeleteAllExcept(const QSet<QString>& providerIDs, DateTime endingAfter = DateTime::MinValue());

    /// The ids of the stored events that the service knows and that end after `endingAfter`.
    QSet<QString> GetProviderIDs(DateTime endingAfter = DateTime::MinValue());
    /// The `LastUpdated` of every stored event by its `ID`. It reads no stored item, so it suits any size.
    QHash<QString, QString> GetChangeMarkers();
    /// Null when it is not stored. Throws when the stored data cannot be read.
    std::unique_ptr<const CachedAppointment> GetAppointmentByProviderID(const QString& providerID);

private:
    struct Arrival;

    void Receive(ProviderItem item, std::optional<std::vector<ProviderItem>> occurrences, const QUuid& refusedAddition);
    /// False, with nothing written, when it is no refused addition of this calendar.
    bool ReplaceRefusedAddition(Transaction& transaction, const QUuid& id, const Arrival& arrival);
    /// Makes the rows of the items that arrived since the last flush.
    void BeforeFlush() override;
    /// Changes a stored appointment. False, with nothing written, when it cannot be read or mapped.
    bool Rewrite(Transaction& transaction, const AppointmentItemEntity& row,
                 const std::function<void(CachedAppointment&)>& change);
    /// The expansion window as stored, read once in each transaction.
    const IExpansionRange& WindowOf(Transaction& transaction);
    void Touch(const AppointmentRows& rows);
    /// These two see the waiting changes. The first leaves out what was never sent.
    std::vector<ProviderItemMarker> GetMarkers();
    std::optional<AppointmentItemEntity> GetRow(const QString& providerID);
    std::optional<AppointmentItemEntity> FindRow(UnitOfWork& unitOfWork, const QString& providerID) const;
    void StoreMarker(Transaction& transaction) override;
    /// Read in the transaction that would change it, so that an edit saved meanwhile counts.
    bool IsKept(const AppointmentItemEntity& row) const;

    StorageManager& storage_;
    CachedCalendar calendar_;
    IExpansionRange window_;
    /// The window as read in the transaction with that serial number.
    IExpansionRange transactionWindow_;
    quint64 windowSerial_ = 0;
    bool keepsPendingCopies_;
    std::vector<std::shared_ptr<Arrival>> arrivals_;
    /// What the received rules may cost in one receive of the calendar, so that a few rules that repeat every second
    /// cannot stall it.
    std::atomic<qint64> ruleSteps_;
};

} // namespace Brevant

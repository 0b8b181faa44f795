#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "accounts/sync/ChangeReceiver.h"
#include "model/DataManagers.h"

#include <QHash>
#include <QSet>

namespace Brevant {

class StorageManager;

/// Takes the changes of one calendar.
class CalendarReceiver final : public ChangeReceiver
{
public:
    CalendarReceiver(const SyncRun& run, SyncResult& result, StorageManager& storage, CachedCalendar calendar);

    /// Its `SyncState` and `LastEventUpdateTime` are the change marker: set them as the changes come in.
    CachedCalendar& Calendar() { return calendar_; }
    /// The dates that the views can show, in local time.
    IExpansionRange ExpansionRange() const { return window_; }

    /// The user's unsent edits of a known event stay in force. The second form also replaces the records of the
    /// series' changed and cancelled occurrences.
    void SyncReceiveAppointmentCreateOrUpdate(ProviderItem item);
    void SyncReceiveAppointmentCreateOrUpdate(ProviderItem item, std::vector<ProviderItem> modifiedOrDeletedOccurences);
    /// Deletes the appointment even when the user has edited it. An unknown id is no error.
    void SyncReceiveAppointmentDelete(const QString& providerID);
    /// Lets `change` file received occurrences with a stored series, which counts as one added item. It runs later, so
    /// it must own what it uses. False when no such series is stored.
    bool SyncReceiveOccurrences(const QString& seriesProviderID, std::function<void(CachedAppointment&)> change);
    /// After a complete listing: deletes the appointments that are not in it and end after `endingAfter`. Those that
    /// were never sent stay. List the ids of unreadable items too.
    void DeleteAllExcept(const QSet<QString>& providerIDs, DateTime endingAfter = DateTime::MinValue());

    /// The `LastUpdated` of every stored event by its `ID`. It reads no stored item, so it suits any size.
    QHash<QString, QString> GetChangeMarkers();
    /// Null when it is not stored. Throws when the stored data cannot be read.
    std::unique_ptr<const CachedAppointment> GetAppointmentByProviderID(const QString& providerID);

private:
    void Receive(ProviderItem item, std::optional<std::vector<ProviderItem>> occurrences);
    void Rewrite(Transaction& transaction, const QString& providerID,
                 const std::function<void(CachedAppointment&)>& change, int& counter);
    void StoreMarker(Transaction& transaction) override;

    StorageManager& storage_;
    CachedCalendar calendar_;
    IExpansionRange window_;
};

} // namespace Brevant

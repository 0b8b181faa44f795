#pragma once

#include "accounts/ProviderItem.h"
#include "accounts/sync/ChangeReceiver.h"

#include <QSet>

namespace Brevant {

class StorageManager;

/// Takes the changes of an account's address book.
class ContactReceiver final : public ChangeReceiver
{
public:
    ContactReceiver(const SyncRun& run, SyncResult& result, StorageManager& storage);

    /// The change marker: it starts as stored (the time in UTC); set it as the changes come in.
    QString LastContactsSyncState;
    std::optional<DateTime> LastContactsUpdateTime;

    void SyncReceiveContactCreateOrUpdate(ProviderItem item);
    /// An unknown id is no error.
    void SyncReceiveContactDelete(const QString& providerID);
    /// After a complete listing: deletes the contacts that are not in it. List the ids of unreadable items too.
    void DeleteAllExcept(const QSet<QString>& providerIDs);

private:
    void StoreMarker(Transaction& transaction) override;

    StorageManager& storage_;
    /// What the store held when the marker was last read or written.
    QString storedSyncState_;
};

} // namespace Brevant

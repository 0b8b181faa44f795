#pragma once

#include "accounts/ProviderItem.h"
#include "accounts/sync/ChangeReceiver.h"

#include <QSet>

namespace Brevant {

struct ContactItemEntity;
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
    /// Flags the month of a stored contact's birthday as changed.
    void Touch(const ContactItemEntity& row);
    void StoreMarker(Transaction& transaction) override;

    StorageManager& storage_;
    /// As last read or written. When the store holds something else, the contacts were dropped meanwhile.
    QString storedSyncState_;
};

} // namespace Brevant

#include "accounts/calendar/ContactReceiver.h"

#include "accounts/calendar/StorageManager.h"
#include "accounts/sync/OptionalTime.h"

namespace Brevant {

ContactReceiver::ContactReceiver(const SyncRun& run, SyncResult& result, StorageManager& storage)
    : ChangeReceiver(run, result), storage_(storage)
{
    UnitOfWork unitOfWork("SyncReceiveContacts");
    const AccountEntity account = storage_.GetAccount(unitOfWork);
    LastContactsSyncState = storedSyncState_ = account.LastContactsSyncState;
    LastContactsUpdateTime = OptionalTime::ToUtc(account.LastContactsUpdateTime);
}

void ContactReceiver::SyncReceiveContactCreateOrUpdate(ProviderItem item)
{
    CachedContact contact;
    const bool isUnderstood = GuardItem([&] {
        RequireID(item);
        contact = storage_.MapContact(QUuid::createUuid(), item);
    });
    if (!isUnderstood)
        return;

    Enqueue([this, contact](Transaction& transaction) mutable {
        const auto known =
            transaction.UnitOfWork().ContactItems.GetByProviderID(contact.AccountID, contact.ProviderItem.ID());
        if (known) {
            contact.UniqueModelID.ID = known->ContactItemID;
            Touch(*known);
        }
        storage_.StoreContactAndExpanded(transaction, contact);
        Result().UpdateRange.AddContactBirthday(contact);
        ++(known ? Result().Updated : Result().Added);
    });
}

void ContactReceiver::SyncReceiveContactDelete(const QString& providerID)
{
    Enqueue([this, providerID](Transaction& transaction) {
        if (const auto known =
                transaction.UnitOfWork().ContactItems.GetByProviderID(storage_.AccountID(), providerID)) {
            storage_.DeleteContactAndExpanded(transaction, known->ContactItemID);
            Touch(*known);
            ++Result().Deleted;
        }
    });
}

void ContactReceiver::DeleteAllExcept(const QSet<QString>& providerIDs)
{
    Flush();
    UnitOfWork unitOfWork("SyncReceiveContacts");
    for (const ProviderItemMarker& stored : unitOfWork.ContactItems.GetMarkers(storage_.AccountID())) {
        if (!providerIDs.contains(stored.ProviderItemID))
            SyncReceiveContactDelete(stored.ProviderItemID);
    }
}

void ContactReceiver::Touch(const ContactItemEntity& row)
{
    if (!GuardItem([&] { Result().UpdateRange.AddContactBirthday(storage_.Restore(row)); }))
        Result().UpdateRange.Merge(UpdateRange::All());
}

void ContactReceiver::StoreMarker(Transaction& transaction)
{
    storage_.UpdateAccountDetails(transaction, [&](AccountEntity& account) {
        if (account.LastContactsSyncState != storedSyncState_)
            return;
        account.LastContactsSyncState = storedSyncState_ = LastContactsSyncState;
        account.LastContactsUpdateTime = OptionalTime::ToLocal(LastContactsUpdateTime);
    });
}

} // namespace Brevant

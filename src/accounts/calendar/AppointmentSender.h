#pragma once

#include "accounts/calendar/AccountProviderBase.h"

#include <QHash>

namespace Brevant {

struct ChangeEndedException;
/// Occurrences by the start that they have in the series.
using StoredOccurrences = QHash<DateTime, IAppointment>;

/// Sends the user's pending changes in one calendar to its service.
///
/// The user goes on editing while a request is under way. So each change is read just before it is sent, and read
/// again in the transaction that stores the answer: only what was sent is cleared.
class AppointmentSender
{
public:
    AppointmentSender(AccountProviderBase& account, const CachedCalendar& calendar, SyncResult& result);

    /// An appointment that fails is recorded and stays pending; the next one is sent all the same.
    void SendAll();

private:
    void SendAppointment(const QUuid& id);
    void SendOccurrences(const QUuid& id);
    void SendAddOrUpdate(CachedAppointment& sent);
    void SendDelete(CachedAppointment& sent);
    void SendOccurrence(CachedAppointment& series, const CachedAppointmentOccurrenceFields& edit,
                        const std::optional<CachedAppointmentFields>& madeOn);

    void EndChange(const CachedAppointment& sent, const ChangeEndedException& ended,
                   const CachedAppointmentOccurrenceFields* occurrence,
                   const std::optional<CachedAppointmentFields>& madeOn);
    StoredOccurrences EditedOccurrences(CachedAppointment& current,
                                        const PendingChange<CachedAppointmentFields>& seriesEdit = {},
                                        const CachedAppointmentOccurrenceFields* sentEdit = nullptr) const;
    bool Rebase(CachedAppointment& current, const std::optional<CachedAppointmentFields>& madeOn,
                const StoredOccurrences& before) const;
    void StoreAnswer(const CachedAppointment& sent, bool isUnderstood);
    void AbsorbTwin(Transaction& transaction, CachedAppointment& added);
    std::unique_ptr<CachedAppointment> Read(const QUuid& id) const;
    void Request(const CachedAppointment& appointment, const std::function<void()>& request) const;

    AccountProviderBase& account_;
    StorageManager& storage_;
    const SyncRun& run_;
    const CachedCalendar& calendar_;
    SyncResult& result_;
};

} // namespace Brevant

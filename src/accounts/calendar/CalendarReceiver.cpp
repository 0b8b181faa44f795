#include "accounts/calendar/CalendarReceiver.h"

#include "accounts/calendar/StorageManager.h"
#include "accounts/sync/OptionalTime.h"
#include "common/async/ParallelFor.h"
#include "common/text/Localizer.h"
#include "model/recurrence/RecurrenceRuleIterator.h"
#include "store/Transaction.h"

namespace Brevant {
namespace {

/// The dates of a stored appointment, which its row tells without reading its XML.
IAppointmentFields DatesOf(const AppointmentItemEntity& row)
{
    IAppointmentFields dates;
    dates.StartDateTime = row.StartDateTime;
    dates.EndDateTime = row.EndDateTime;
    dates.RecurrenceType = row.IsRecurrence ? RecurrenceType::Series : RecurrenceType::None;
    return dates;
}

} // namespace

CalendarReceiver::CalendarReceiver(const SyncRun& run, SyncResult& result, StorageManager& storage,
                                   CachedCalendar calendar, bool keepsPendingCopies)
    : ChangeReceiver(run, result),
      storage_(storage),
      calendar_(std::move(calendar)),
      keepsPendingCopies_(keepsPendingCopies),
      ruleSteps_(kRuleStepsPerCalendar)
{
    UnitOfWork unitOfWork("SyncReceiveCalendar");
    window_ = storage_.GetExpandedCurrentRange(unitOfWork);
}

void CalendarReceiver::SyncReceiveAppointmentCreateOrUpdate(ProviderItem item)
{
    Receive(std::move(item), std::nullopt, {});
}

void CalendarReceiver::SyncReceiveAppointmentCreateOrUpdate(ProviderItem item,
                                                            std::vector<ProviderItem> modifiedOrDeletedOccurences,
                                                            const QUuid& refusedAddition)
{
    Receive(std::move(item), std::move(modifiedOrDeletedOccurences), refusedAddition);
}

/// A received item, and the rows made of it before they are written.
struct CalendarReceiver::Arrival
{
    ProviderItem Item;
    std::function<void(CachedAppointment&)> TakeRecords;
    std::shared_ptr<CachedAppointment> Received;
    AppointmentRows Rows;
    std::exception_ptr Failure;
    bool IsUnderstood = false;
    std::optional<CutSeries> Cut;

    /// Also tries the mapping, which the user's pending values would hide in a known appointment.
    void MakeRows(const StorageManager& storage, const IExpansionRange& window, std::atomic<qint64>& ruleSteps) noexcept
    {
        try {
            RequireID(Item);
            TakeRecords(*Received);
            RuleExpansionBudget budget(ruleSteps);
            Rows = storage.ToRows(*Received, window);
            if (budget.HasCut())
                Cut = CutOf(*Received);
        } catch (...) {
            Failure = std::current_exception();
        }
    }
};

void CalendarReceiver::Receive(ProviderItem item, std::optional<std::vector<ProviderItem>> occurrences,
                               const QUuid& refusedAddition)
{
    const auto takeRecords = [item, occurrences](CachedAppointment& appointment) {
        appointment.SetProviderItem(item);
        if (occurrences)
            appointment.ModifiedOrDeletedOccurences = *occurrences;
    };

    // Its rows are made before the flush that writes it, outside the write lock.
    const auto arrival = std::make_shared<Arrival>(Arrival{item, takeRecords, storage_.NewAppointment(calendar_)});
    arrivals_.push_back(arrival);
    Enqueue([this, arrival, refusedAddition](Transaction& transaction) {
        if (!arrival->IsUnderstood)
            return;
        const AppointmentRows& rows = arrival->Rows;
        UnitOfWork& store = transaction.UnitOfWork();
        if (const auto known = FindRow(store, rows.Row.ProviderItemID)) {
            if (IsKept(*known))
                return;
            Result().Updated += Rewrite(transaction, *known, [&](CachedAppointment& appointment) {
                appointment.BeforeSyncReceiveAppointmentUpdate();
                arrival->TakeRecords(appointment);
            });
            return;
        }
        if (!refusedAddition.isNull() && ReplaceRefusedAddition(transaction, refusedAddition, *arrival))
            return;
        // An edit far ahead may have widened the window since.
        const IExpansionRange& window = WindowOf(transaction);
        if (window == window_) {
            storage_.AddAppointmentAndExpanded(transaction, rows);
        } else {
            RuleExpansionBudget budget(ruleSteps_);
            storage_.AddAppointmentAndExpanded(transaction, storage_.ToRows(*arrival->Received, window));
            arrival->Cut = budget.HasCut() ? std::optional(CutOf(*arrival->Received)) : std::nullopt;
        }
        if (arrival->Cut)
            storage_.NoteCut(transaction, *arrival->Cut);
        Touch(rows);
        ++Result().Added;
    });
}

bool CalendarReceiver::ReplaceRefusedAddition(Transaction& transaction, const QUuid& id, const Arrival& arrival)
{
    // Read in the transaction: a change that the user saved meanwhile is sent, and ends as the service answers it.
    const auto row = transaction.UnitOfWork().AppointmentItems.Find(id);
    if (!row || row->AccountID != storage_.AccountID() || row->CalendarID != calendar_.CalendarID ||
        row->SyncOperation != SyncOperation::ToBeAdded || row->SyncStatus != AppointmentSyncStatus::Error)
        return false;
    QString subject;
    const bool isReplaced = Rewrite(transaction, *row, [&](CachedAppointment& appointment) {
        subject = appointment.CurrentFieldValues().Subject;
        appointment.Pending = {};
        appointment.SyncStatus = AppointmentSyncStatus::None;
        appointment.SyncStatusMessage.clear();
        arrival.TakeRecords(appointment);
    });
    if (isReplaced) {
        ++Result().Updated;
        Result().AddMessage(Localizer::GetString("ChangeEndedChangeRefused",
                                                 subject.isEmpty() ? Localizer::GetString("NoSubject") : subject,
                                                 calendar_.Name),
                            arrival.Item.ID());
    }
    return isReplaced;
}

void CalendarReceiver::BeforeFlush()
{
    // Mapping and expanding an item takes a fifth of the time that storing it does. In a large batch, as of a first
    // synchronisation, helpers share that work; each item is an object of its own, and the provider's mapping reads
    // nothing else that changes.
    constexpr size_t kThreads = 4;
    constexpr size_t kItemsWorthHelpers = 200;
    const std::vector<std::shared_ptr<Arrival>> arrivals = std::exchange(arrivals_, {});
    ParallelFor(arrivals.size(), arrivals.size() < kItemsWorthHelpers ? 1 : kThreads,
                [&](size_t index) { arrivals[index]->MakeRows(storage_, window_, ruleSteps_); });
    // Errors are recorded here, on the synchronisation's thread, in the order in which the items came.
    for (const auto& arrival : arrivals) {
        arrival->IsUnderstood = GuardItem([&] {
            if (arrival->Failure)
                std::rethrow_exception(arrival->Failure);
        });
    }
}

void CalendarReceiver::SyncReceiveAppointmentDelete(const QString& providerID)
{
    Enqueue([this, providerID](Transaction& transaction) {
        if (const auto known = FindRow(transaction.UnitOfWork(), providerID); known && !IsKept(*known)) {
            storage_.DeleteAppointmentAndExpanded(transaction, known->AppointmentItemID);
            Result().UpdateRange.AddAppointment(DatesOf(*known));
            ++Result().Deleted;
        }
    });
}

bool CalendarReceiver::SyncReceiveOccurrences(const QString& seriesProviderID,
                                              std::function<void(CachedAppointment&)> change)
{
    if (!GetRow(seriesProviderID))
        return false;
    Enqueue([this, seriesProviderID, change = std::move(change)](Transaction& transaction) {
        if (const auto series = FindRow(transaction.UnitOfWork(), seriesProviderID); series && !IsKept(*series))
            Result().Added += Rewrite(transaction, *series, change);
    });
    return true;
}

void CalendarReceiver::DeleteAllExcept(const QSet<QString>& providerIDs, DateTime endingAfter)
{
    for (const ProviderItemMarker& stored : GetMarkers()) {
        const bool isCovered = stored.EndDateTime > endingAfter || endingAfter == DateTime::MinValue();
        if (isCovered && !providerIDs.contains(stored.ProviderItemID))
            SyncReceiveAppointmentDelete(stored.ProviderItemID);
    }
}

QSet<QString> CalendarReceiver::GetProviderIDs(DateTime endingAfter)
{
    QSet<QString> ids;
    for (const ProviderItemMarker& stored : GetMarkers()) {
        if (stored.EndDateTime > endingAfter || endingAfter == DateTime::MinValue())
            ids.insert(stored.ProviderItemID);
    }
    return ids;
}

QHash<QString, QString> CalendarReceiver::GetChangeMarkers()
{
    const std::vector<ProviderItemMarker> rows = GetMarkers();
    QHash<QString, QString> markers;
    markers.reserve(qsizetype(rows.size()));
    for (const ProviderItemMarker& row : rows)
        markers.insert(row.ProviderItemID, row.ProviderItemLastUpdated);
    return markers;
}

std::unique_ptr<const CachedAppointment> CalendarReceiver::GetAppointmentByProviderID(const QString& providerID)
{
    const auto row = GetRow(providerID);
    return row ? storage_.Restore(*row, calendar_) : nullptr;
}

std::vector<ProviderItemMarker> CalendarReceiver::GetMarkers()
{
    Flush();
    UnitOfWork unitOfWork("GetChangeMarkers");
    auto rows = unitOfWork.AppointmentItems.GetMarkers(storage_.AccountID(), calendar_.CalendarID);
    std::erase_if(rows, [](const ProviderItemMarker& row) { return row.ProviderItemID.isEmpty(); });
    return rows;
}

std::optional<AppointmentItemEntity> CalendarReceiver::GetRow(const QString& providerID)
{
    Flush();
    UnitOfWork unitOfWork("GetAppointmentByProviderID");
    return FindRow(unitOfWork, providerID);
}

std::optional<AppointmentItemEntity> CalendarReceiver::FindRow(UnitOfWork& unitOfWork, const QString& providerID) const
{
    return unitOfWork.AppointmentItems.GetByProviderID(storage_.AccountID(), calendar_.CalendarID, providerID);
}

bool CalendarReceiver::Rewrite(Transaction& transaction, const AppointmentItemEntity& row,
                               const std::function<void(CachedAppointment&)>& change)
{
    const IExpansionRange& window = WindowOf(transaction);
    AppointmentRows rows;
    std::optional<CutSeries> cut;
    const bool isUnderstood = GuardItem([&] {
        const auto appointment = storage_.Restore(row, calendar_);
        change(*appointment);
        RuleExpansionBudget budget(ruleSteps_);
        rows = storage_.ToRows(*appointment, window);
        if (budget.HasCut())
            cut = CutOf(*appointment);
    });
    if (isUnderstood) {
        storage_.UpdateAppointmentAndExpanded(transaction, rows);
        if (cut)
            storage_.NoteCut(transaction, *cut);
        Result().UpdateRange.AddAppointment(DatesOf(row));
        Touch(rows);
    }
    return isUnderstood;
}

const IExpansionRange& CalendarReceiver::WindowOf(Transaction& transaction)
{
    // The window moves only under the write lock, and no change that this receiver writes moves it.
    if (windowSerial_ != transaction.Serial()) {
        transactionWindow_ = storage_.GetExpandedCurrentRange(transaction.UnitOfWork());
        windowSerial_ = transaction.Serial();
    }
    return transactionWindow_;
}

void CalendarReceiver::Touch(const AppointmentRows& rows)
{
    Result().UpdateRange.AddAppointment(DatesOf(rows.Row));
    // An occurrence may have been moved to before the start of its series.
    for (const ICalendarItem& item : rows.Expanded) {
        if (item.StartDateTime < rows.Row.StartDateTime)
            Result().UpdateRange.AddAppointment({item});
    }
}

bool CalendarReceiver::IsKept(const AppointmentItemEntity& row) const
{
    return keepsPendingCopies_ &&
           (row.SyncOperation != SyncOperation::None || row.ToBeModifiedOrDeletedOccurencesCount > 0);
}

void CalendarReceiver::StoreMarker(Transaction& transaction)
{
    storage_.UpdateCalendarDetails(transaction, calendar_.CalendarID, [&](CalendarEntity& row) {
        row.SyncState = calendar_.SyncState;
        row.LastEventUpdateTime = OptionalTime::ToLocal(calendar_.LastEventUpdateTime);
    });
}

} // namespace Brevant

#include "accounts/calendar/AppointmentSender.h"

#include "accounts/AccountExceptions.h"
#include "accounts/calendar/AppointmentDbData.h"
#include "accounts/calendar/ChangeEndedException.h"
#include "accounts/calendar/EditMerge.h"
#include "accounts/calendar/StorageManager.h"
#include "common/http/HttpException.h"
#include "common/logging/Logger.h"
#include "common/text/Localizer.h"

namespace Brevant {
namespace {

void CopyProviderRecords(const CachedAppointment& from, CachedAppointment& to)
{
    to.SetProviderItem(from.ProviderItem());
    to.ModifiedOrDeletedOccurences = from.ModifiedOrDeletedOccurences;
    to.Occurences = from.Occurences;
}

bool HasPendingEdits(const CachedAppointment& appointment)
{
    return appointment.Pending.Exists() || !appointment.ToBeModifiedOrDeletedOccurences.empty();
}

/// What the service answered, such as "403 Forbidden", or failing that what went wrong.
QString RefusalOf(const ChangeEndedException& ended)
{
    for (std::exception_ptr cause = ended.InnerException(); cause;) {
        if (const auto* answer = ErrorAs<HttpException>(cause); answer && answer->StatusCode)
            return (QString::number(static_cast<int>(*answer->StatusCode)) + u' ' + answer->ReasonPhrase).trimmed();
        const auto* error = ErrorAs<Exception>(cause);
        if (!error || !error->InnerException())
            return Brevant::MessageOf(cause);
        cause = error->InnerException();
    }
    return ended.Message();
}

/// The occurrences that the user has changed, as the stored copy gives them without the user's edits, or with only the
/// edit that went out: `seriesEdit`, an edit of the whole series that they were shown under, or `sentEdit`, one
/// occurrence's own. An edit of that occurrence saved since was made on what was sent.
StoredOccurrences OccurrencesAsStored(CachedAppointment& appointment,
                                      const PendingChange<CachedAppointmentFields>& seriesEdit = {},
                                      const CachedAppointmentOccurrenceFields* sentEdit = nullptr)
{
    StoredOccurrences occurrences;
    if (!appointment.ProviderItem())
        return occurrences;
    std::vector<CachedAppointmentOccurrenceFields> sent;
    if (sentEdit)
        sent.push_back(*sentEdit);
    auto edits = std::exchange(appointment.ToBeModifiedOrDeletedOccurences, std::move(sent));
    auto pending = std::exchange(appointment.Pending,
                                 seriesEdit.IsDelete() ? PendingChange<CachedAppointmentFields>() : seriesEdit);
    try {
        for (const CachedAppointmentOccurrenceFields& edit : edits) {
            if (edit.SyncOperation != SyncOperation::ToBeUpdated)
                continue;
            if (auto occurrence = appointment.GetOccurrence(edit.OriginalStartDateTime))
                occurrences.insert(edit.OriginalStartDateTime, std::move(*occurrence));
        }
    } catch (...) {
        appointment.ToBeModifiedOrDeletedOccurences = std::move(edits);
        appointment.Pending = std::move(pending);
        throw;
    }
    appointment.ToBeModifiedOrDeletedOccurences = std::move(edits);
    appointment.Pending = std::move(pending);
    return occurrences;
}

/// An addition refused that the service does not hold either. One that it holds, as when the answer to an earlier
/// attempt was lost, ends as a refused change does: its copy is shown.
bool IsRefusedAddition(const ChangeEndedException& ended, const CachedAppointment& sent,
                       const CachedAppointmentOccurrenceFields* occurrence)
{
    return ended.Reason == ChangeEndedException::Cause::Refused && sent.Pending.IsAdd() && !occurrence && !ended.Master;
}

/// Names the appointment as the user last saw it.
QString MessageOf(const ChangeEndedException& ended, const CachedAppointment& sent,
                  const CachedAppointmentOccurrenceFields* occurrence)
{
    using enum ChangeEndedException::Cause;
    const bool isDelete =
        occurrence ? occurrence->SyncOperation == SyncOperation::ToBeDeleted : sent.Pending.IsDelete();
    // A deleted occurrence keeps no values of its own.
    const QString subject = occurrence && !isDelete ? occurrence->Subject : sent.CurrentFieldValues().Subject;
    const QString name = subject.isEmpty() ? Localizer::GetString("NoSubject") : subject;
    switch (ended.Reason) {
    case Refused:
        if (IsRefusedAddition(ended, sent, occurrence))
            return Localizer::GetString("ChangeEndedAdditionRefused", name, sent.Calendar.Name, RefusalOf(ended));
        return Localizer::GetString(isDelete ? "ChangeEndedDeletionRefused" : "ChangeEndedChangeRefused", name,
                                    sent.Calendar.Name);
    case DeletedMeanwhile: return Localizer::GetString("ChangeEndedDeletedMeanwhile", name, sent.Calendar.Name);
    case ChangedMeanwhile: return Localizer::GetString("ChangeEndedChangedMeanwhile", name, sent.Calendar.Name);
    }
    return ended.Message();
}

/// The reasons without what the service answered, which can be a whole page of markup. The log keeps that.
QString DetailsOf(const ChangeEndedException& ended)
{
    QString details = ended.Message();
    for (std::exception_ptr cause = ended.InnerException(); cause;) {
        try {
            std::rethrow_exception(cause);
        } catch (const Exception& error) {
            details += "\n" + error.Message();
            cause = error.InnerException();
        } catch (const std::exception& error) {
            details += "\n" + QString::fromUtf8(error.what());
            cause = nullptr;
        }
    }
    return details;
}

} // namespace

AppointmentSender::AppointmentSender(AccountProviderBase& account, const CachedCalendar& calendar, SyncResult& result)
    : account_(account), storage_(*account.storage_), run_(account.CurrentRun()), calendar_(calendar), result_(result)
{
}

void AppointmentSender::SendAll()
{
    const auto rows =
        UnitOfWork("SyncSendCalendar").AppointmentItems.GetListToSync(account_.AccountID(), calendar_.CalendarID);
    for (const AppointmentItemEntity& row : rows) {
        run_.Guard(result_, [&] {
            SendAppointment(row.AppointmentItemID);
            SendOccurrences(row.AppointmentItemID);
        });
    }
}

void AppointmentSender::SendAppointment(const QUuid& id)
{
    const auto appointment = Read(id);
    if (!appointment || !appointment->Pending.Exists() || appointment->IsRefusedAddition())
        return;
    try {
        if (appointment->Pending.IsDelete())
            SendDelete(*appointment);
        else
            SendAddOrUpdate(*appointment);
    } catch (const ChangeEndedException& ended) {
        EndChange(*appointment, ended, nullptr, appointment->Pending.Values);
    }
}

void AppointmentSender::SendOccurrences(const QUuid& id)
{
    // An occurrence that is edited again meanwhile goes to the end of the list and waits for the next run.
    auto series = Read(id);
    for (size_t left = series ? series->ToBeModifiedOrDeletedOccurences.size() : 0; left > 0; --left) {
        // The edits are relative to the series as the user sees it, so the service must have that first.
        if (!series || series->Pending.Exists() || series->ToBeModifiedOrDeletedOccurences.empty())
            return;
        const CachedAppointmentOccurrenceFields edit = series->ToBeModifiedOrDeletedOccurences.front();
        // What an edit of the series saved meanwhile is made on; the hook changes the series' copy.
        const std::optional<CachedAppointmentFields> madeOn = series->ProviderFieldValues();
        try {
            SendOccurrence(*series, edit, madeOn);
        } catch (const ChangeEndedException& ended) {
            EndChange(*series, ended, &edit, madeOn);
        }
        series = Read(id);
    }
}

void AppointmentSender::SendAddOrUpdate(CachedAppointment& sent)
{
    const bool isAdd = sent.Pending.IsAdd();
    Request(sent, [&] {
        sent.SetProviderItem(isAdd ? account_.SyncSendAppointmentAddToProvider(sent)
                                   : account_.SyncSendAppointmentUpdateToProvider(sent));
    });
    if (sent.ProviderItem().ID().isEmpty())
        throw FormatException("The service did not answer with the saved appointment.");
    StoreAnswer(sent, run_.Guard(result_, [&] { sent.ProviderFieldValues(); }));
    ++(isAdd ? result_.Added : result_.Updated);
}

void AppointmentSender::StoreAnswer(const CachedAppointment& sent, bool isUnderstood)
{
    UnitOfWork unitOfWork(sent.Pending.IsAdd() ? "SyncSendAppointmentAdd" : "SyncSendAppointmentUpdate");
    Transaction transaction(unitOfWork);
    auto current = storage_.GetAppointment(unitOfWork, sent.UniqueModelID.ID);
    if (!current) {
        if (!sent.Pending.IsAdd())
            return;
        // The user deleted it as never sent, but the service has it now.
        current = storage_.Restore(storage_.ToEntity(sent), storage_.GetCalendar(unitOfWork, calendar_.CalendarID));
        current->Delete();
        storage_.AddAppointmentAndExpanded(transaction, {storage_.ToEntity(*current)});
    }

    // The series' own edit that went out is no change of the occurrences: they were shown under it.
    const StoredOccurrences before = isUnderstood ? EditedOccurrences(*current, sent.Pending) : StoredOccurrences();
    CopyProviderRecords(sent, *current);
    current->SyncStatus = AppointmentSyncStatus::None;
    current->SyncStatusMessage.clear();
    current->Pending.Settle(sent.Pending);
    // An answer that cannot be shown still keeps the appointment from being added twice.
    if (!isUnderstood && !current->Pending.Exists())
        current->Pending.Update(*sent.Pending.Values);
    else if (isUnderstood)
        Rebase(*current, sent.Pending.Values, before);
    if (sent.Pending.IsAdd())
        AbsorbTwin(transaction, *current);
    storage_.UpdateAppointmentAndExpanded(transaction, storage_.ToRows(*current, transaction));
    transaction.Commit();

    result_.UpdateRange.AddAppointment(sent.CurrentFieldValues());
    result_.UpdateRange.AddAppointment(current->CurrentFieldValues());
}

/// When the answer to an earlier attempt to add was lost, the event may have been received since as a second
/// appointment. That one goes, and leaves its edits to the first unless that has newer ones.
void AppointmentSender::AbsorbTwin(Transaction& transaction, CachedAppointment& added)
{
    const auto row = transaction.UnitOfWork().AppointmentItems.GetByProviderID(added.AccountID, calendar_.CalendarID,
                                                                               added.ProviderItem().ID());
    if (!row || row->AppointmentItemID == added.UniqueModelID.ID)
        return;
    const auto twin = storage_.Restore(*row, added.Calendar);
    if (!twin->Pending.IsDelete() && !HasPendingEdits(added)) {
        added.Pending = twin->Pending;
        added.ToBeModifiedOrDeletedOccurences = twin->ToBeModifiedOrDeletedOccurences;
    }
    storage_.DeleteAppointmentAndExpanded(transaction, row->AppointmentItemID);
    result_.UpdateRange.Merge(UpdateRange::All());
}

void AppointmentSender::SendDelete(CachedAppointment& sent)
{
    Request(sent, [&] { account_.SyncSendAppointmentDeleteFromProvider(sent); });

    UnitOfWork unitOfWork("SyncSendAppointmentDelete");
    Transaction transaction(unitOfWork);
    const auto current = storage_.GetAppointment(unitOfWork, sent.UniqueModelID.ID);
    if (current)
        current->Pending.Settle(sent.Pending);
    if (current && current->Pending.IsAdd()) {
        // The user has saved it again meanwhile, and the service no longer knows it.
        CopyProviderRecords(*account_.NewAppointment(), *current);
        storage_.UpdateAppointmentAndExpanded(transaction, storage_.ToRows(*current, transaction));
    } else {
        storage_.DeleteAppointmentAndExpanded(transaction, sent.UniqueModelID.ID);
    }
    transaction.Commit();
    ++result_.Deleted;
}

void AppointmentSender::SendOccurrence(CachedAppointment& series, const CachedAppointmentOccurrenceFields& edit,
                                       const std::optional<CachedAppointmentFields>& madeOn)
{
    const bool isDelete = edit.SyncOperation == SyncOperation::ToBeDeleted;
    Request(series, [&] {
        if (isDelete)
            account_.SyncSendAppointmentOccurrenceDeleteFromProvider(series, edit);
        else
            account_.SyncSendAppointmentOccurrenceUpdateToProvider(series, edit);
    });

    UnitOfWork unitOfWork("SyncSendCalendar");
    Transaction transaction(unitOfWork);
    if (const auto current = storage_.GetAppointment(unitOfWork, series.UniqueModelID.ID)) {
        const StoredOccurrences before = EditedOccurrences(*current, {}, &edit);
        CopyProviderRecords(series, *current);
        std::erase(current->ToBeModifiedOrDeletedOccurences, edit);
        if (Rebase(*current, madeOn, before)) {
            storage_.UpdateAppointmentAndExpanded(transaction, storage_.ToRows(*current, transaction));
        } else {
            // The index keeps showing the edit: some services report its outcome only in the next receive.
            unitOfWork.AppointmentItems.Update(storage_.ToEntity(*current));
        }
    }
    transaction.Commit();
    ++(isDelete ? result_.Deleted : result_.Updated);
}

/// The service's version replaces the change that was sent; an edit that the user has made since stays pending.
void AppointmentSender::EndChange(const CachedAppointment& sent, const ChangeEndedException& ended,
                                  const CachedAppointmentOccurrenceFields* occurrence,
                                  const std::optional<CachedAppointmentFields>& madeOn)
{
    UnitOfWork unitOfWork("SyncSendEndChange");
    Transaction transaction(unitOfWork);
    if (ended.Calendar) {
        storage_.UpdateCalendarDetails(transaction, calendar_.CalendarID, [&](CalendarEntity& row) {
            row.ProviderCalendarItemDATA = ended.Calendar.ToXml();
        });
    }
    if (const auto current = storage_.GetAppointment(unitOfWork, sent.UniqueModelID.ID)) {
        result_.UpdateRange.AddAppointment(current->CurrentFieldValues());
        if (IsRefusedAddition(ended, sent, occurrence)) {
            // Nothing of it has reached the service, and all that the user wrote would go with it. So it stays here,
            // and waits for the user to change, copy or delete it; a change saved meanwhile is sent as it is.
            if (current->Pending == sent.Pending) {
                current->SyncStatus = AppointmentSyncStatus::Error;
                current->SyncStatusMessage = Localizer::GetString("AdditionRefused", RefusalOf(ended));
            }
            storage_.UpdateAppointmentAndExpanded(transaction, storage_.ToRows(*current, transaction));
        } else if (!ended.Master) {
            storage_.DeleteAppointmentAndExpanded(transaction, sent.UniqueModelID.ID);
            ++result_.Deleted;
        } else {
            const StoredOccurrences before = EditedOccurrences(*current, {}, occurrence);
            current->SetProviderItem(ended.Master);
            current->ModifiedOrDeletedOccurences = ended.Occurrences;
            if (occurrence)
                std::erase(current->ToBeModifiedOrDeletedOccurences, *occurrence);
            else
                current->Pending.Settle(sent.Pending);
            Rebase(*current, madeOn, before);
            current->SyncStatus = AppointmentSyncStatus::None;
            current->SyncStatusMessage.clear();
            if (sent.Pending.IsAdd() && !occurrence)
                AbsorbTwin(transaction, *current);
            storage_.UpdateAppointmentAndExpanded(transaction, storage_.ToRows(*current, transaction));
            result_.UpdateRange.AddAppointment(current->CurrentFieldValues());
            ++result_.Updated;
        }
    }
    transaction.Commit();

    result_.AddMessage(MessageOf(ended, sent, occurrence), DetailsOf(ended));
    Logger::LogWarning("The change of an appointment ended: " + ended.ToString());
}

/// The user's edits were made on the copy that was stored when the change went out: the appointment's own edit saved
/// meanwhile on `madeOn`, the copy that the change started from, and its occurrences' edits on the occurrences
/// `before`. The copy now stored can be another one: the service's, onto which a conditional write was made again
/// after a conflict, or which replaced a change that ended. Only what the user has changed goes onto it, or the next
/// write would undo what changed elsewhere. True when an edit was made again so.
bool AppointmentSender::Rebase(CachedAppointment& current, const std::optional<CachedAppointmentFields>& madeOn,
                               const StoredOccurrences& before) const
{
    if (!account_.SendsConditionally() || !current.ProviderItem())
        return false;
    bool isRebased = false;
    run_.Guard(result_, [&] {
        const StoredOccurrences after = before.isEmpty() ? StoredOccurrences() : OccurrencesAsStored(current);
        for (CachedAppointmentOccurrenceFields& edit : current.ToBeModifiedOrDeletedOccurences) {
            const auto onto = after.constFind(edit.OriginalStartDateTime);
            const auto made = before.constFind(edit.OriginalStartDateTime);
            if (onto == after.cend() || made == before.cend() ||
                static_cast<const CachedAppointmentFields&>(*onto) == *made)
                continue;
            edit = {MergeEdit(*made, edit, *onto), edit.OriginalStartDateTime, edit.SyncOperation};
            isRebased = true;
        }
        if (madeOn && current.Pending.HasValues() && !current.Pending.IsDelete()) {
            current.Pending.Values = MergeEdit(*madeOn, *current.Pending.Values, current.ProviderFieldValues());
            isRebased = true;
        }
    });
    return isRebased;
}

/// What `Rebase` needs to know of the occurrences before the stored copy is replaced.
StoredOccurrences AppointmentSender::EditedOccurrences(CachedAppointment& current,
                                                       const PendingChange<CachedAppointmentFields>& seriesEdit,
                                                       const CachedAppointmentOccurrenceFields* sentEdit) const
{
    StoredOccurrences occurrences;
    if (account_.SendsConditionally() && !current.ToBeModifiedOrDeletedOccurences.empty())
        run_.Guard(result_, [&] { occurrences = OccurrencesAsStored(current, seriesEdit, sentEdit); });
    return occurrences;
}

std::unique_ptr<CachedAppointment> AppointmentSender::Read(const QUuid& id) const
{
    UnitOfWork unitOfWork("SyncSendCalendar");
    return storage_.GetAppointment(unitOfWork, id);
}

/// Cancellation is noticed before a request, never between it and storing its answer, or it would be sent again.
void AppointmentSender::Request(const CachedAppointment& appointment, const std::function<void()>& request) const
{
    run_.CheckCancelled();
    WithAppointmentData(
        [&] { return AppointmentDbData::Of(appointment).ToXml(account_.records_.AppointmentDbDataName); }, request);
}

} // namespace Brevant

#include "accounts/calendar/StorageManager.h"

#include "accounts/calendar/AccountProviderBase.h"
#include "accounts/calendar/AppointmentDbData.h"
#include "accounts/sync/OptionalTime.h"
#include "accounts/sync/WriteInBatches.h"
#include "common/colors/Category.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/serialization/JsonUtility.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "model/recurrence/RecurrenceRuleIterator.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <map>

namespace Brevant {
namespace {

/// A random id that starts with the time (RFC 9562, version 7). The appointments of one batch then lie side by side in
/// the indexes on their ids, instead of touching a page each.
QUuid NewTimeOrderedId()
{
    const auto milliseconds = quint64(QDateTime::currentMSecsSinceEpoch());
    QUuid id = QUuid::createUuid();
    id.data1 = uint(milliseconds >> 16);
    id.data2 = ushort(milliseconds);
    id.data3 = (id.data3 & 0x0FFF) | 0x7000;
    return id;
}

RenewalWriting renewalWriting;

int FirstFreeCategory(const std::vector<int>& usedCategories)
{
    for (const int id : Category::GetAllCalendarCategoryIDs()) {
        if (id != Category::BirthdayCategoryID && std::ranges::count(usedCategories, id) == 0)
            return id;
    }
    return 1;
}

/// A service may list an occurrence twice, and a skipped hour gives two the same id: the first one counts. How many
/// rows it added.
int AddToIndex(Transaction& transaction, const auto& items)
{
    int added = 0;
    for (const ICalendarItem& item : items)
        added += int(transaction.UnitOfWork().CIExpanded.InsertIfNotExists(item));
    return added;
}

bool RepeatsWithinADay(const CachedAppointment& appointment)
{
    const CachedAppointmentFields& fields = appointment.CurrentFieldValues();
    return appointment.IsSeries() && fields.RecurrenceInfo && fields.RecurrenceInfo->Pattern &&
           fields.RecurrenceInfo->Pattern->RepeatsWithinADay();
}

/// What `expand` gives, or nothing when it fails.
auto ReportingFailure(const auto& expand) -> decltype(expand())
{
    try {
        return expand();
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "UpdateExpandedData");
        return {};
    }
}

} // namespace

RenewalWriting SetRenewalWriting(RenewalWriting hook)
{
    return std::exchange(renewalWriting, std::move(hook));
}

CutSeries CutOf(const CachedAppointment& series)
{
    const auto ticks = [](DateTime time) { return QString::number(time.Ticks()); };
    const CachedAppointmentFields& fields =
        series.ProviderItem() ? series.ProviderFieldValues() : series.CurrentFieldValues();
    QString version = ticks(fields.StartDateTime) + ' ' + ticks(fields.EndDateTime) + ' ' +
                      (fields.RecurrenceInfo ? JsonUtility::EncodeJson(*fields.RecurrenceInfo) : QString());
    for (const ModifiedAppointmentOccurence& occurrence : series.GetModifiedOccurrences()) {
        version += ' ' + ticks(occurrence.OriginalStartDateTime) + '>' + ticks(occurrence.Fields.StartDateTime) + '-' +
                   ticks(occurrence.Fields.EndDateTime);
    }
    for (const DateTime start : series.GetDeletedOccurrences())
        version += " x" + ticks(start);
    return {series.UniqueModelID.ID, QCryptographicHash::hash(version.toUtf8(), QCryptographicHash::Sha256).toBase64()};
}

QUuid StorageManager::AccountID() const
{
    return account_.AccountID();
}

AccountEntity StorageManager::GetAccount(UnitOfWork& unitOfWork) const
{
    return unitOfWork.Accounts.Get(AccountID());
}

void StorageManager::UpdateAccountDetails(Transaction& transaction, const std::function<void(AccountEntity&)>& change)
{
    const AccountEntity stored = GetAccount(transaction.UnitOfWork());
    AccountEntity changed = stored;
    change(changed);
    transaction.UnitOfWork().Accounts.UpdateChanged(stored, changed);
}

void StorageManager::DeleteAccount(Transaction& transaction)
{
    for (const CalendarEntity& calendar : transaction.UnitOfWork().Calendars.GetAll(AccountID()))
        DeleteCalendar(transaction, calendar.CalendarID);
    DeleteContactsForAccount(transaction);
    transaction.UnitOfWork().Accounts.Delete(AccountID());
}

std::vector<CachedCalendar> StorageManager::NewCalendars(UnitOfWork& unitOfWork, const ProviderCalendarList& listed,
                                                         int birthdayCategoryID) const
{
    // Asking for them reads the whole index.
    const bool needsFreeColour = std::ranges::count(listed, 0, &ProviderCalendarInfo::DefaultCategoryID) > 0;
    std::vector<int> usedCategories = needsFreeColour ? unitOfWork.CIExpanded.GetUsedCategories() : std::vector<int>();

    std::vector<CachedCalendar> calendars;
    for (const ProviderCalendarInfo& info : listed) {
        CachedCalendar& calendar = calendars.emplace_back();
        calendar.CalendarID = QUuid::createUuid();
        calendar.ProviderCalendarID = info.CalendarID;
        calendar.Name = info.Name;
        calendar.WindowsTimezoneId = info.DefaultWindowsTimezoneId;
        // The contacts supply the birthdays already.
        calendar.Display = info.DefaultCategoryID != Category::BirthdayCategoryID;
        calendar.CategoryID = calendar.Display ? info.DefaultCategoryID : birthdayCategoryID;
        if (calendar.CategoryID == 0)
            calendar.CategoryID = usedCategories.emplace_back(FirstFreeCategory(usedCategories));
        SetProviderCalendarItem(calendar, info.ProviderItem);
    }
    return calendars;
}

void StorageManager::SetProviderCalendarItem(CachedCalendar& calendar, ProviderItem item) const
{
    const CalendarFeatures features = account_.GetCalendarFeatures(item);
    calendar.ProviderCalendarItem = std::move(item);
    calendar.IsAddAllowed = features.IsAddAllowed;
    calendar.Supported = features.Supported;
    calendar.DefaultReminderMinutesBeforeStart = features.DefaultReminderMinutesBeforeStart;
}

CachedCalendar StorageManager::Restore(const CalendarEntity& row) const
{
    CachedCalendar calendar;
    calendar.CalendarID = row.CalendarID;
    calendar.ProviderCalendarID = row.ProviderCalendarID;
    calendar.Name = row.Name;
    calendar.WindowsTimezoneId = row.WindowsTimeZoneID;
    calendar.Display = row.Display;
    calendar.CategoryID = row.CategoryID;
    calendar.HideOnLiveTile = row.HideOnLiveTile;
    calendar.SyncState = row.SyncState;
    calendar.LastEventUpdateTime = OptionalTime::ToUtc(row.LastEventUpdateTime);
    calendar.LastReceiveAttempt = row.LastReceiveAttempt;
    calendar.NextNotificationSubscriptionDateTime = row.NextNotificationSubscriptionDateTime;
    calendar.NotificationSubscriptionErrorCount = row.NotificationSubscriptionErrorCount;
    calendar.NotificationSubscriptionProviderID = row.NotificationSubscriptionProviderID;
    SetProviderCalendarItem(calendar, ProviderItem::FromXml(account_.records_.Calendar, row.ProviderCalendarItemDATA));
    return calendar;
}

std::vector<CachedCalendar> StorageManager::GetCalendars(UnitOfWork& unitOfWork) const
{
    std::vector<CachedCalendar> calendars;
    for (const CalendarEntity& row : unitOfWork.Calendars.GetAll(AccountID()))
        calendars.push_back(Restore(row));
    return calendars;
}

CachedCalendar StorageManager::GetCalendar(UnitOfWork& unitOfWork, const QUuid& calendarID) const
{
    return Restore(unitOfWork.Calendars.Get(calendarID));
}

void StorageManager::AddNewCalendar(Transaction& transaction, const CachedCalendar& calendar)
{
    transaction.UnitOfWork().Calendars.Insert({
        .CalendarID = calendar.CalendarID,
        .AccountID = AccountID(),
        .ProviderCalendarID = calendar.ProviderCalendarID,
        .Display = calendar.Display,
        .CategoryID = calendar.CategoryID,
        .Name = calendar.Name,
        .WindowsTimeZoneID = calendar.WindowsTimezoneId,
        .ProviderCalendarItemDATA = calendar.ProviderCalendarItem.ToXml(),
        .HideOnLiveTile = calendar.HideOnLiveTile,
    });
}

void StorageManager::UpdateCalendarDetails(Transaction& transaction, const QUuid& calendarID,
                                           const std::function<void(CalendarEntity&)>& change)
{
    const CalendarEntity stored = transaction.UnitOfWork().Calendars.Get(calendarID);
    CalendarEntity changed = stored;
    change(changed);
    transaction.UnitOfWork().Calendars.UpdateChanged(stored, changed);
}

void StorageManager::DeleteCalendar(Transaction& transaction, const QUuid& calendarID)
{
    UnitOfWork& store = transaction.UnitOfWork();
    store.CIExpanded.DeleteForCalendar(calendarID);
    store.SeriesCuts.DeleteForCalendar(calendarID);
    store.AppointmentItems.DeleteForCalendar(calendarID);
    store.Calendars.Delete(calendarID);
}

std::unique_ptr<CachedAppointment> StorageManager::NewAppointment(const CachedCalendar& calendar) const
{
    auto appointment = account_.NewAppointment();
    appointment->UniqueModelID = {NewTimeOrderedId()};
    appointment->AccountID = AccountID();
    appointment->Calendar = calendar;
    return appointment;
}

std::unique_ptr<CachedAppointment> StorageManager::GetAppointment(UnitOfWork& unitOfWork, const QUuid& id) const
{
    const auto row = unitOfWork.AppointmentItems.Find(id);
    return row && row->AccountID == AccountID() ? Restore(*row, GetCalendar(unitOfWork, row->CalendarID)) : nullptr;
}

std::unique_ptr<CachedAppointment> StorageManager::Restore(const AppointmentItemEntity& row,
                                                           const CachedCalendar& calendar) const
{
    auto appointment = account_.NewAppointment();
    appointment->UniqueModelID = {row.AppointmentItemID};
    appointment->AccountID = row.AccountID;
    appointment->Calendar = calendar;
    appointment->Pending.Operation = row.SyncOperation;
    appointment->SyncStatus = row.SyncStatus;
    appointment->SyncStatusMessage = row.SyncStatusMessage;
    AppointmentDbData::FromXml(account_.records_.Appointment, row.ProviderDATA).MoveTo(*appointment);
    return appointment;
}

AppointmentItemEntity StorageManager::ToEntity(const CachedAppointment& appointment) const
{
    const CachedAppointmentFields& fields = appointment.CurrentFieldValues();
    const bool isRecurrence = fields.RecurrenceType != RecurrenceType::None;
    const AppointmentSupportedType enabled = appointment.Enabled();
    const bool canRespond = IsSet(enabled, AppointmentSupportedType::Respond);
    const bool canRespondByUrl = IsSet(enabled, AppointmentSupportedType::RespondByUrl);
    const MeetingPerson organizer = fields.Organizer.value_or(MeetingPerson());
    return {
        .AppointmentItemID = appointment.UniqueModelID.ID,
        .AccountID = appointment.AccountID,
        .CalendarID = appointment.Calendar.CalendarID,
        .ProviderItemID = appointment.ProviderItem().ID(),
        .StartDateTime = fields.StartDateTime,
        .EndDateTime =
            isRecurrence ? appointment.RecurrenceEndDate().value_or(DateTime::MaxValue()) : fields.EndDateTime,
        .SyncOperation = appointment.Pending.Operation,
        .SyncStatus = appointment.SyncStatus,
        .SyncStatusMessage = appointment.SyncStatusMessage,
        .ProviderDATA = AppointmentDbData::Of(appointment).ToXml(account_.records_.AppointmentDbDataName),
        .ProviderItemLastUpdated = appointment.ProviderItem().LastUpdated(),
        .ToBeModifiedOrDeletedOccurencesCount = int(appointment.ToBeModifiedOrDeletedOccurences.size()),
        .Subject = fields.Subject,
        .Location = fields.Location,
        .OrganizerName = organizer.DisplayName.isEmpty() ? organizer.EmailAddress : organizer.DisplayName,
        .RsvpStatus = canRespond || canRespondByUrl ? fields.RsvpStatus : RsvpType::None,
        .IsRecurrence = isRecurrence,
        .RespondUrl = canRespond ? QString() : fields.Url,
    };
}

AppointmentRows StorageManager::ToRows(const CachedAppointment& appointment, const IExpansionRange& window) const
{
    return {ToEntity(appointment),
            appointment.GetCalendarItems(window.ExpandedStartDateTime, window.ExpandedEndDateTime)};
}

AppointmentRows StorageManager::ToRows(const CachedAppointment& appointment, Transaction& transaction) const
{
    return ToRows(appointment, GetExpandedCurrentRange(transaction.UnitOfWork()));
}

void StorageManager::AddAppointmentAndExpanded(Transaction& transaction, const AppointmentRows& rows)
{
    transaction.UnitOfWork().AppointmentItems.Insert(rows.Row);
    AddToIndex(transaction, rows.Expanded);
}

void StorageManager::UpdateAppointmentAndExpanded(Transaction& transaction, const AppointmentRows& rows)
{
    transaction.UnitOfWork().AppointmentItems.Update(rows.Row);
    transaction.UnitOfWork().CIExpanded.DeleteForCalendarItem(rows.Row.AppointmentItemID);
    AddToIndex(transaction, rows.Expanded);
}

void StorageManager::DeleteAppointmentAndExpanded(Transaction& transaction, const QUuid& id)
{
    transaction.UnitOfWork().CIExpanded.DeleteForCalendarItem(id);
    transaction.UnitOfWork().SeriesCuts.Delete(id);
    transaction.UnitOfWork().AppointmentItems.Delete(id);
}

CachedContact StorageManager::MapContact(const QUuid& id, ProviderItem item) const
{
    CachedContact contact{account_.MapContact(item)};
    contact.UniqueModelID = {id};
    contact.AccountID = AccountID();
    contact.ProviderItem = std::move(item);
    return contact;
}

CachedContact StorageManager::Restore(const ContactItemEntity& row) const
{
    return MapContact(row.ContactItemID, ProviderItem::FromXml(account_.records_.Contact, row.ProviderDATA));
}

std::vector<Birthday> StorageManager::ExpandBirthdays(const CachedContact& contact, DateTime start, DateTime end) const
{
    const auto reminder = ApplicationSettings::Instance().Reminders().BirthdayReminderInMinutes;
    return contact.ExpandBirthdays(start, end, reminder, account_.AccountType());
}

void StorageManager::StoreContactAndExpanded(Transaction& transaction, const CachedContact& contact)
{
    UnitOfWork& store = transaction.UnitOfWork();
    DeleteContactAndExpanded(transaction, contact.UniqueModelID.ID);
    store.ContactItems.Insert({
        .ContactItemID = contact.UniqueModelID.ID,
        .AccountID = contact.AccountID,
        .ProviderItemID = contact.ProviderItem.ID(),
        .Name = contact.DisplayName,
        // The search for invitees skips NULL.
        .EMail = contact.EmailAddress.isEmpty() ? QString() : contact.EmailAddress,
        .ProviderDATA = contact.ProviderItem.ToXml(),
        .ProviderItemLastUpdated = contact.ProviderItem.LastUpdated(),
    });
    if (GetAccount(store).SyncContactsBirthdays) {
        const auto [start, end] = GetExpandedCurrentRange(store);
        AddToIndex(transaction, ExpandBirthdays(contact, start, end));
    }
}

void StorageManager::DeleteContactAndExpanded(Transaction& transaction, const QUuid& id)
{
    transaction.UnitOfWork().CIExpanded.DeleteForCalendarItem(id);
    transaction.UnitOfWork().ContactItems.Delete(id);
}

void StorageManager::DeleteContactsForAccount(Transaction& transaction)
{
    transaction.UnitOfWork().CIExpanded.DeleteContactsForAccount(AccountID());
    transaction.UnitOfWork().ContactItems.DeleteForAccount(AccountID());
}

IExpansionRange StorageManager::GetExpandedCurrentRange(UnitOfWork& unitOfWork) const
{
    const CIExpandedSettingsEntity window = unitOfWork.CIExpandedSettings.Get();
    const DateTime end = std::max(window.ExpandedEndDateTime, DateTime::FromTicks(sliceEndTicks_));
    return {window.ExpandedStartDateTime.WithKind(DateTimeKind::Local), end.WithKind(DateTimeKind::Local)};
}

std::vector<QUuid> StorageManager::GetAppointmentsInRange(UnitOfWork& unitOfWork, const QUuid& calendarID,
                                                          const IExpansionRange& range) const
{
    // An item without length belongs to the range that starts with it.
    std::vector<QUuid> ids;
    for (const ProviderItemMarker& row : unitOfWork.AppointmentItems.GetMarkers(AccountID(), calendarID)) {
        if (row.StartDateTime < range.ExpandedEndDateTime && row.EndDateTime >= range.ExpandedStartDateTime)
            ids.push_back(row.ID);
    }
    return ids;
}

ExpandedRows StorageManager::ExpandRow(const AppointmentItemEntity& row, const CachedCalendar& calendar,
                                       const IExpansionRange& range, std::atomic<qint64>& ruleSteps) const
{
    return ReportingFailure([&]() -> ExpandedRows {
        const auto appointment = Restore(row, calendar);
        // Of such a series the window keeps the starts nearest today, which are made anew for the whole window
        // afterwards, outside the write lock and within a bound.
        if (RepeatsWithinADay(*appointment))
            return {};
        const RuleExpansionBudget budget(ruleSteps);
        ExpandedRows rows{appointment->GetCalendarItems(range.ExpandedStartDateTime, range.ExpandedEndDateTime)};
        if (budget.HasCut())
            rows.Cut = CutOf(*appointment);
        return rows;
    });
}

void StorageManager::AddRows(Transaction& transaction, const ExpandedRows& rows) const
{
    AddToIndex(transaction, rows.Items);
    if (rows.Cut)
        NoteCut(transaction, *rows.Cut);
}

void StorageManager::MakeCalendarRows(UnitOfWork& unitOfWork, const CachedCalendar& calendar, CalendarRows& rows) const
{
    rows.CategoryID = calendar.CategoryID;
    rows.Window = GetExpandedCurrentRange(unitOfWork);
    for (const QUuid& id : GetAppointmentsInRange(unitOfWork, calendar.CalendarID, rows.Window)) {
        if (const auto row = unitOfWork.AppointmentItems.Find(id))
            rows.Made.try_emplace(id, *row, ExpandRow(*row, calendar, rows.Window, rows.RuleSteps));
    }
}

void StorageManager::ExpandCalendar(Transaction& transaction, const QUuid& calendarID, CalendarRows& rows)
{
    UnitOfWork& store = transaction.UnitOfWork();
    const CachedCalendar calendar = GetCalendar(store, calendarID);
    if (!calendar.Display)
        return;
    const IExpansionRange window = GetExpandedCurrentRange(store);
    const bool isMadeFor = rows.Window == window && rows.CategoryID == calendar.CategoryID;
    for (const QUuid& id : GetAppointmentsInRange(store, calendarID, window)) {
        const auto row = store.AppointmentItems.Find(id);
        if (!row)
            continue;
        const auto made = isMadeFor ? rows.Made.find(id) : rows.Made.end();
        if (made != rows.Made.end() && made->second.first == *row)
            AddRows(transaction, made->second.second);
        else
            AddRows(transaction, ExpandRow(*row, calendar, window, rows.RuleSteps));
    }
}

void StorageManager::ExpandContacts(Transaction& transaction, const IExpansionRange& range)
{
    if (!GetAccount(transaction.UnitOfWork()).SyncContactsBirthdays)
        return;
    for (const ContactItemEntity& row : transaction.UnitOfWork().ContactItems.GetList(AccountID())) {
        const auto birthdays = ReportingFailure(
            [&] { return ExpandBirthdays(Restore(row), range.ExpandedStartDateTime, range.ExpandedEndDateTime); });
        AddToIndex(transaction, birthdays);
    }
}

bool StorageManager::RenewSeriesWithinADay(const std::optional<QUuid>& calendarID)
{
    // Made outside the write lock, under the bound of a calendar's receive, and written unless the series or its
    // calendar changed meanwhile, which wrote its rows anew, or the window moved.
    struct Renewal
    {
        AppointmentItemEntity Row;
        CalendarEntity Calendar;
        std::vector<ICalendarItem> Expanded;
        std::optional<CutSeries> Cut;
    };
    std::vector<Renewal> renewals;
    IExpansionRange window;
    {
        UnitOfWork store("RenewSeriesWithinADay");
        std::map<QUuid, std::atomic<qint64>> ruleSteps;
        window = GetExpandedCurrentRange(store);
        const auto [start, end] = window;
        // What ended before today has not moved on since the last renewal, unless its calendar has just been shown.
        const DateTime endsAfter = calendarID ? start : Clock::Today();
        for (const QUuid& id : store.AppointmentItems.GetSeriesNamingFrequenciesWithinADay(AccountID(), endsAfter)) {
            const auto row = store.AppointmentItems.Find(id);
            const auto calendar = row ? store.Calendars.Find(row->CalendarID) : std::nullopt;
            if (!calendar || !calendar->Display || (calendarID && calendar->CalendarID != *calendarID))
                continue;
            const RuleExpansionBudget budget(
                ruleSteps.try_emplace(calendar->CalendarID, kRuleStepsPerCalendar).first->second);
            std::optional<CutSeries> cut;
            auto expanded = ReportingFailure([&]() -> std::optional<std::vector<ICalendarItem>> {
                const auto appointment = Restore(*row, Restore(*calendar));
                if (!RepeatsWithinADay(*appointment))
                    return std::nullopt;
                auto items = appointment->GetCalendarItems(start, end);
                if (budget.HasCut())
                    cut = CutOf(*appointment);
                return items;
            });
            if (expanded)
                renewals.push_back({*row, *calendar, std::move(*expanded), cut});
        }
    }
    if (renewalWriting)
        renewalWriting();
    bool isForAnotherWindow = false;
    WriteInBatches("RenewSeriesWithinADay", renewals.size(), [&](Transaction& transaction, size_t index) {
        const Renewal& renewal = renewals[index];
        UnitOfWork& store = transaction.UnitOfWork();
        // The window moves only under the write lock.
        if (GetExpandedCurrentRange(store) != window) {
            isForAnotherWindow = true;
            return;
        }
        if (store.AppointmentItems.Find(renewal.Row.AppointmentItemID) != renewal.Row)
            return;
        const auto calendar = store.Calendars.Find(renewal.Calendar.CalendarID);
        if (!calendar || calendar->Display != renewal.Calendar.Display ||
            calendar->CategoryID != renewal.Calendar.CategoryID)
            return;
        store.CIExpanded.DeleteForCalendarItem(renewal.Row.AppointmentItemID);
        AddToIndex(transaction, renewal.Expanded);
        if (renewal.Cut)
            NoteCut(transaction, *renewal.Cut);
    });
    // Made again for the window now in force, as nothing else does for all of them: a window that grows renews only
    // the series that have not ended.
    if (isForAnotherWindow)
        RenewSeriesWithinADay(calendarID);
    return !renewals.empty();
}

void StorageManager::NoteCut(Transaction& transaction, const CutSeries& cut) const
{
    SeriesCutRepository& cuts = transaction.UnitOfWork().SeriesCuts;
    const auto noted = cuts.Find(cut.ID);
    if (!noted)
        cuts.Insert({cut.ID, cut.Version});
    else if (noted->Version != cut.Version)
        cuts.Update({cut.ID, cut.Version});
}

void StorageManager::TellSeriesCut(SyncResult& result)
{
    // Read first: most synchronisations have nothing to tell, and then take no write lock for it.
    UnitOfWork unitOfWork("TellSeriesCut");
    if (unitOfWork.SeriesCuts.GetUntoldSubjects(AccountID()).empty())
        return;
    std::vector<QString> subjects;
    {
        Transaction transaction(unitOfWork);
        subjects = unitOfWork.SeriesCuts.GetUntoldSubjects(AccountID());
        unitOfWork.SeriesCuts.MarkTold(AccountID());
        transaction.Commit();
    }
    QStringList names;
    for (const QString& subject : subjects) {
        const QString name = '"' + (subject.isEmpty() ? Localizer::GetString("NoSubject") : subject) + '"';
        if (!names.contains(name))
            names += name;
    }
    if (!names.isEmpty()) {
        result.AddMessage(Localizer::GetString("SeriesCut", QString::number(kMaxSubDailyRuleStarts), names.join(", ")),
                          "Recurrence rules cut: " + names.join(", "));
    }
}

void StorageManager::ExpandSlice(const IExpansionRange& slice)
{
    UnitOfWork unitOfWork("UpdateExpandedData");
    {
        // Under the write lock: every item is then either in the lists below or written with the new end.
        Transaction transaction(unitOfWork);
        sliceEndTicks_ = std::max(sliceEndTicks_.load(), slice.ExpandedEndDateTime.Ticks());
        ExpandContacts(transaction, slice);
        transaction.Commit();
    }
    for (const CalendarEntity& row : unitOfWork.Calendars.GetAll(AccountID())) {
        const std::vector<QUuid> ids = GetAppointmentsInRange(unitOfWork, row.CalendarID, slice);
        std::atomic<qint64> ruleSteps = kRuleStepsPerCalendar;
        WriteInBatches(unitOfWork.Caller(), ids.size(), [&](Transaction& transaction, size_t index) {
            // It may be hidden, recoloured or deleted between two batches.
            UnitOfWork& store = transaction.UnitOfWork();
            const auto current = store.Calendars.Find(row.CalendarID);
            if (const auto item = store.AppointmentItems.Find(ids[index]); item && current && current->Display)
                AddRows(transaction, ExpandRow(*item, Restore(*current), slice, ruleSteps));
        });
    }
    RenewSeriesWithinADay();
}

} // namespace Brevant

/*
 * Keeps a calendar account in the store and gives the provider hooks their defaults. A new account
 * lives in memory first: `CompleteCreation` fills `newCalendars_` from the service and
 * `StoreNewAccount` writes them with the account's row. Until then `IsNew` sends reads and edits
 * of calendars to that list instead of the store. `settingsMutex_` guards the options, the
 * birthday setting and the new calendars, and is taken after `storeMutex_` where a method needs
 * both.
 */
#include "accounts/calendar/AccountProviderBase.h"

#include "accounts/StoredCredentials.h"
#include "accounts/calendar/CalendarSync.h"
#include "accounts/calendar/StorageManager.h"
#include "common/colors/Category.h"
#include "common/errors/ExceptionCreator.h"
#include "common/serialization/JsonUtility.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"

// The account's life, its calendars and the hooks' defaults. The user's edits are in AppointmentEdits.cpp.
namespace Brevant {
namespace {

// Shared by the first insert and later updates, so both fill the same columns. The credentials
// become the JSON that `ReadIdentity` decodes.
void CopyIdentity(const AccountIdentity& identity, AccountEntity& row)
{
    row.ProviderAccountEMail = identity.ProviderAccountEMail;
    row.ProviderAccountID = identity.ProviderAccountID;
    row.AccountDescription = identity.AccountDescription;
    row.AccountSecurityInfoDATA = JsonUtility::EncodeJson(identity.AccountSecurityInfo);
}

} // namespace

// `StorageManager` receives this object while it is still under construction, so its constructor
// must not call the pure virtual hooks. `records_` is declared before `storage_` and is therefore
// already set.
AccountProviderBase::AccountProviderBase(const ProviderRecords& records)
    : records_(records), storage_(std::make_unique<StorageManager>(*this))
{
}

// Defined here because the header only declares `StorageManager`, and destroying the `unique_ptr`
// needs the complete type.
AccountProviderBase::~AccountProviderBase() = default;

void AccountProviderBase::CompleteCreation(const IAccountOptions& options)
{
    {
        // The options are set before the listing, so that the provider's hook can read them. The
        // lock must end before that call: `AccountOptions` takes the same non-recursive mutex, and
        // a hook that used it would otherwise deadlock.
        const std::lock_guard lock(settingsMutex_);
        accountOptions_ = options.ToJson();
    }
    ProviderCalendarList listed = ListCalendars();
    // One that the service fails to describe now is added by a later synchronisation.
    std::erase_if(listed, [](const ProviderCalendarInfo& info) { return !info.ListingError.isEmpty(); });
    UnitOfWork unitOfWork("CreateInitialCalendars");
    auto calendars = storage_->NewCalendars(unitOfWork, listed, Category::BirthdayCategoryDefaultID);

    // Taken only for the move, so the getters do not wait while the service is asked and the
    // calendars are prepared.
    const std::lock_guard lock(settingsMutex_);
    newCalendars_ = std::move(calendars);
}

void AccountProviderBase::StoreNewAccount(const AccountIdentity& identity)
{
    AccountEntity row{.AccountID = identity.AccountID,
                      .AccountType = AccountType(),
                      .SyncContactsBirthdays = SyncContactsBirthdays(),
                      .AccountOptions = AccountOptions()};
    CopyIdentity(identity, row);

    UnitOfWork unitOfWork("StoreNewAccountAndCalendars");
    // One transaction covers the account and its calendars, so they are committed together.
    Transaction transaction(unitOfWork);
    unitOfWork.Accounts.Insert(row);
    for (const CachedCalendar& calendar : newCalendars_)
        storage_->AddNewCalendar(transaction, calendar);
    transaction.Commit();
}

AccountIdentity AccountProviderBase::ReadIdentity(UnitOfWork& unitOfWork, const QUuid& accountID)
{
    const AccountEntity row = unitOfWork.Accounts.Get(accountID);
    {
        // Fills the copies in memory from which `AccountOptions` and `SyncContactsBirthdays`
        // answer without reading the store.
        const std::lock_guard lock(settingsMutex_);
        accountOptions_ = row.AccountOptions;
        syncContactsBirthdays_ = row.SyncContactsBirthdays;
    }
    AccountIdentity identity{accountID, row.ProviderAccountEMail, row.ProviderAccountID, row.AccountDescription};
    // Empty data leaves the credentials at their defaults, as there is no JSON to decode.
    if (!row.AccountSecurityInfoDATA.isEmpty())
        identity.AccountSecurityInfo =
            StoredCredentials::Decode<Brevant::AccountSecurityInfo>(row.AccountSecurityInfoDATA);
    return identity;
}

void AccountProviderBase::WriteIdentity(Transaction& transaction, const AccountIdentity& identity)
{
    // Joins the caller's transaction and leaves the commit to it. Only the identity columns are
    // assigned, so the row's options and birthday setting keep their values.
    storage_->UpdateAccountDetails(transaction, [&](AccountEntity& row) { CopyIdentity(identity, row); });
}

void AccountProviderBase::SyncContent(const SyncParam& syncParam, AccountSyncResult& result)
{
    CalendarSync(*this, syncParam).Run(result);
}

void AccountProviderBase::Remove()
{
    UnitOfWork unitOfWork("Remove");
    Transaction transaction(unitOfWork);
    storage_->DeleteAccount(transaction);
    transaction.Commit();
}

AccountSupportsFeatures AccountProviderBase::SupportedFeatures() const
{
    return {.BirthdaysFromContacts = records_.Contact != nullptr};
}

bool AccountProviderBase::SyncContactsBirthdays() const
{
    const std::lock_guard lock(settingsMutex_);
    return syncContactsBirthdays_;
}

QString AccountProviderBase::AccountOptions() const
{
    const std::lock_guard lock(settingsMutex_);
    return accountOptions_;
}

ProviderCalendarList AccountProviderBase::ListCalendars()
{
    ProviderCalendarList distinct;
    for (ProviderCalendarInfo& info : GetProviderCalendarList()) {
        // The first entry with an id wins and the order is kept: ids A, B, A give A, B with the
        // details of the first A. Moving is fine because the loop owns the returned list.
        if (std::ranges::count(distinct, info.CalendarID, &ProviderCalendarInfo::CalendarID) == 0)
            distinct.push_back(std::move(info));
    }
    // A cancellation requested during the listing throws here, before any caller acts on the list.
    CheckCancelled();
    return distinct;
}

std::vector<ICalendar> AccountProviderBase::GetCalendars() const
{
    if (IsNew()) {
        const std::lock_guard lock(settingsMutex_);
        // Both branches copy just the `ICalendar` part of each calendar, so a caller that alters
        // the result changes neither the account nor the store.
        return {newCalendars_.begin(), newCalendars_.end()};
    }
    UnitOfWork unitOfWork("GetCalendars");
    const std::vector<CachedCalendar> calendars = storage_->GetCalendars(unitOfWork);
    return {calendars.begin(), calendars.end()};
}

void AccountProviderBase::SetCalendarDisplay(const QUuid& calendarID, bool display)
{
    ChangeCalendar(calendarID, [&](ICalendar& calendar) { calendar.Display = display; });
}

void AccountProviderBase::SetCalendarCategoryID(const QUuid& calendarID, int categoryID)
{
    ChangeCalendar(calendarID, [&](ICalendar& calendar) { calendar.CategoryID = categoryID; });
}

void AccountProviderBase::SetCalendarHideOnLiveTile(const QUuid& calendarID, bool hideOnLiveTile)
{
    ChangeCalendar(calendarID, [&](ICalendar& calendar) { calendar.HideOnLiveTile = hideOnLiveTile; });
}

// Applies `change` to one calendar and rebuilds its expanded rows when needed. For a stored
// calendar `change` runs twice, on a preview and on the row read again for the write, so it has to
// assign values; a toggle could give the two runs different results. Only the three fields copied
// into the row below are kept.
void AccountProviderBase::ChangeCalendar(const QUuid& calendarID, const std::function<void(ICalendar&)>& change)
{
    bool isExpanded = false;
    {
        // Held through the commit, so that other edits under this mutex cannot come between the
        // preview and the write. It is released before the renewal at the end.
        const std::lock_guard writing(storeMutex_);
        if (IsNew()) {
            const std::lock_guard lock(settingsMutex_);
            const auto calendar = std::ranges::find(newCalendars_, calendarID, &CachedCalendar::CalendarID);
            if (calendar == newCalendars_.end())
                throw ArgumentException("Calendar unknown");
            change(*calendar);
            return;
        }

        // Only visibility and category call for new rows. Changing `HideOnLiveTile` alone, or
        // setting a value that is already there, updates the calendar's row and leaves the
        // expanded ones.
        const auto isReexpanded = [](const ICalendar& before, const ICalendar& after) {
            return after.Display != before.Display || after.CategoryID != before.CategoryID;
        };
        // The rows of a calendar to be shown are made before the write, without the write lock and within the
        // calendar's bound of rule steps; the write takes them for what did not change meanwhile.
        CalendarRows made;
        {
            UnitOfWork reading("ChangeCalendar");
            CachedCalendar toBe = storage_->GetCalendar(reading, calendarID);
            const ICalendar before = toBe;
            change(toBe);
            if (toBe.Display && isReexpanded(before, toBe))
                storage_->MakeCalendarRows(reading, toBe, made);
        }

        UnitOfWork unitOfWork("ChangeCalendar");
        Transaction transaction(unitOfWork);
        // Read afresh inside the transaction, so the update starts from the current row and not
        // from the preview.
        const ICalendar before = storage_->GetCalendar(unitOfWork, calendarID);
        ICalendar after = before;
        change(after);
        storage_->UpdateCalendarDetails(transaction, calendarID, [&](CalendarEntity& row) {
            row.Display = after.Display;
            row.CategoryID = after.CategoryID;
            row.HideOnLiveTile = after.HideOnLiveTile;
        });
        if (isReexpanded(before, after)) {
            // The old rows go first, also when the calendar is being hidden. Going from shown to
            // hidden makes no rows above, deletes the old ones here and leaves `isExpanded` false,
            // so no renewal follows. Moving a shown calendar from category 3 to 5 makes rows,
            // deletes the old ones, expands again and does renew.
            unitOfWork.CIExpanded.DeleteForCalendar(calendarID);
            storage_->ExpandCalendar(transaction, calendarID, made);
            isExpanded = after.Display;
        }
        transaction.Commit();
    }
    // Its series within a day may cost much: they follow outside the write lock, and hold back no edit meanwhile.
    if (isExpanded)
        storage_->RenewSeriesWithinADay(calendarID);
}

// A new account has no rows yet, so only the value in memory changes and `StoreNewAccount` writes
// it later. For a stored account the column and the expanded birthdays change in one transaction;
// switching off deletes from the expanded rows only.
void AccountProviderBase::SetSyncBirthdays(bool syncBirthdays)
{
    const std::lock_guard writing(storeMutex_);
    if (!IsNew()) {
        UnitOfWork unitOfWork("SetSyncBirthdays");
        Transaction transaction(unitOfWork);
        storage_->UpdateAccountDetails(transaction,
                                       [&](AccountEntity& row) { row.SyncContactsBirthdays = syncBirthdays; });
        if (syncBirthdays)
            storage_->ExpandContacts(transaction, storage_->GetExpandedCurrentRange(unitOfWork));
        else
            unitOfWork.CIExpanded.DeleteContactsForAccount(AccountID());
        transaction.Commit();
    }
    // Comes after the commit, so a failed write leaves the setting in memory as it was.
    const std::lock_guard lock(settingsMutex_);
    syncContactsBirthdays_ = syncBirthdays;
}

void AccountProviderBase::RewriteBirthdays()
{
    const std::lock_guard writing(storeMutex_);
    if (IsNew())
        return;
    UnitOfWork unitOfWork("RewriteBirthdays");
    Transaction transaction(unitOfWork);
    // Deleting and expanding share a transaction, so the old birthdays and their replacements
    // change over at one commit.
    unitOfWork.CIExpanded.DeleteContactsForAccount(AccountID());
    storage_->ExpandContacts(transaction, storage_->GetExpandedCurrentRange(unitOfWork));
    transaction.Commit();
}

// Forgets how far contacts and calendars were received, by clearing each sync state and update
// time. The stored items themselves are not touched here.
void AccountProviderBase::ResetHistory()
{
    UnitOfWork unitOfWork("ResetHistory");
    Transaction transaction(unitOfWork);
    storage_->UpdateAccountDetails(transaction, [](AccountEntity& row) {
        row.LastContactsSyncState.clear();
        row.LastContactsUpdateTime.reset();
    });
    for (CalendarEntity& row : unitOfWork.Calendars.GetAll(AccountID())) {
        row.SyncState.clear();
        row.LastEventUpdateTime.reset();
        unitOfWork.Calendars.Update(row);
    }
    transaction.Commit();
}

void AccountProviderBase::DeleteContactsForAccount()
{
    UnitOfWork unitOfWork("DeleteContactsForAccount");
    Transaction transaction(unitOfWork);
    // The sync state has to go with the contacts: left behind, it would still describe contacts
    // that are no longer stored.
    storage_->UpdateAccountDetails(transaction, [](AccountEntity& row) { row.LastContactsSyncState.clear(); });
    storage_->DeleteContactsForAccount(transaction);
    transaction.Commit();
}

void AccountProviderBase::UpdateExpandedData(DateTime oldRangeEnd, DateTime newRangeEnd)
{
    // Asks only for the part between the two ends: when the range grows from the end of March to
    // the end of April, that is April.
    storage_->ExpandSlice({oldRangeEnd, newRangeEnd});
}

bool AccountProviderBase::RenewSeriesWithinADay()
{
    return storage_->RenewSeriesWithinADay();
}

void AccountProviderBase::TellSeriesCut(SyncResult& result)
{
    storage_->TellSeriesCut(result);
}

std::vector<MeetingPerson> AccountProviderBase::SearchMeetingContacts(std::stop_token, const QString& searchText,
                                                                      int maxResults)
{
    // The temporary `UnitOfWork` lives until the whole expression has been evaluated, so it
    // outlasts the search. The stop token is ignored, since this default only queries the store.
    return UnitOfWork("SearchMeetingContacts").ContactItems.Search(AccountID(), searchText, maxResults);
}

bool AccountProviderBase::HasChanged(const ProviderItem& storedCalendar, const ProviderItem& listedCalendar) const
{
    // Compares the stored forms, so every field written to XML counts. A provider whose record
    // holds a value that differs at each listing should override this, or the calendar counts as
    // changed each time.
    return storedCalendar.ToXml() != listedCalendar.ToXml();
}

IContact AccountProviderBase::MapContact(const ProviderItem&) const
{
    // Fails loudly for a provider that has contact records but does not map them.
    throw ExceptionCreator::CreateNotImplementedException();
}

ProviderItem AccountProviderBase::SyncSendAppointmentAddToProvider(CachedAppointment&)
{
    // The sending defaults throw because a normal return would mean that the edit was sent, while
    // an exception keeps it pending.
    throw ExceptionCreator::CreateNotImplementedException();
}

ProviderItem AccountProviderBase::SyncSendAppointmentUpdateToProvider(CachedAppointment&)
{
    throw ExceptionCreator::CreateNotImplementedException();
}

void AccountProviderBase::SyncSendAppointmentDeleteFromProvider(CachedAppointment&)
{
    throw ExceptionCreator::CreateNotImplementedException();
}

void AccountProviderBase::SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment&,
                                                                        const CachedAppointmentOccurrenceFields&)
{
    throw ExceptionCreator::CreateNotImplementedException();
}

void AccountProviderBase::SyncSendAppointmentOccurrenceDeleteFromProvider(CachedAppointment&,
                                                                          const CachedAppointmentOccurrenceFields&)
{
    throw ExceptionCreator::CreateNotImplementedException();
}

std::optional<int> AccountProviderBase::BackgroundSyncIntervalInMinutes() const
{
    return ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes();
}

bool AccountProviderBase::IsSyncReceiveCalendarAllowed(const CachedCalendar& calendar, SyncReason syncReason) const
{
    return IsReceiveDue(calendar.Name, syncReason, calendar.LastReceiveAttempt);
}

// Limits interval runs only. With an interval of 15 and a last attempt at 10:00, a run at 10:10 is
// skipped and logged, and one at 10:15 receives. Without an earlier attempt a run receives as soon
// as there is an interval.
bool AccountProviderBase::IsReceiveDue(const QString& subject, SyncReason syncReason,
                                       std::optional<DateTime> lastAttempt) const
{
    if (syncReason != SyncReason::BackgroundInterval)
        return true;
    // No interval is not equal to 0, so it passes both tests below and ends in the skip. The test
    // for 0 has to come first, because `WithinMinutes` would take 0 for a whole day.
    const std::optional<int> interval = BackgroundSyncIntervalInMinutes();
    // 0 asks to hear of every change. No push reaches this computer, so every interval run is the nearest to that.
    if (interval == 0 || (interval && !WithinMinutes(lastAttempt, *interval)))
        return true;
    LogSyncSkipped(subject, syncReason, lastAttempt, interval);
    return false;
}

bool AccountProviderBase::WithinMinutes(std::optional<DateTime> time, int minutes)
{
    constexpr int kMinutesPerDay = 1440;
    // The comparison is strict: a time exactly `minutes` ago is no longer within them. A missing
    // time never is, and a time in the future always is. For 0 at noon, 12:01 yesterday is within
    // and 12:00 yesterday is not.
    return time && *time > Clock::Now().AddMinutes(minutes == 0 ? -kMinutesPerDay : -minutes);
}

void AccountProviderBase::LogSyncSkipped(const QString& subject, SyncReason syncReason,
                                         std::optional<DateTime> lastAttempt, std::optional<int> minutes) const
{
    // Missing values become empty texts, so the line keeps its three comma-separated places.
    // Passing all three to one `arg` call keeps a percent sign in one value from being taken for
    // the next placeholder.
    LogSync(QString("SYNC SKIPPED %1,%2,%3")
                .arg(EnumName(syncReason), lastAttempt ? lastAttempt->ToString("yyyy-MM-dd HH:mm:ss") : "",
                     minutes ? QString::number(*minutes) : ""),
            subject);
}

int AccountProviderBase::GetCalendarCategoryIDFromName(const QString& calendarName)
{
    // The patterns are one localised text separated by bars. Empty parts must be dropped, since
    // every name contains the empty text and a stray bar would make each calendar a birthday
    // calendar. A pattern "birthday" matches "Family Birthdays", as case is ignored and any part
    // of the name will do.
    const QStringList patterns = Localizer::GetString("VerjaardagPatterns").split('|', Qt::SkipEmptyParts);
    const bool holdsBirthdays = std::ranges::any_of(
        patterns, [&](const QString& pattern) { return calendarName.contains(pattern, Qt::CaseInsensitive); });
    return holdsBirthdays ? Category::BirthdayCategoryID : Category::PersonalCategoryDefaultID;
}

void AccountProviderBase::SetRecurrenceInfoExactDate(RecurrenceInfo& recurrenceInfo, bool onlyExactDates)
{
    auto& pattern = recurrenceInfo.Pattern;
    // Only the absolute patterns are tied to a day number; other patterns, and an appointment
    // without one, stay as they are. A monthly 31st with `onlyExactDates` true passes over April.
    if (pattern && (pattern->PatternType == RecurrencePatternType::AbsoluteMonthly ||
                    pattern->PatternType == RecurrencePatternType::AbsoluteYearly))
        pattern->OnlyExactDates = onlyExactDates;
}

void AccountProviderUtil::ClearSyncState(AccountType accountType)
{
    UnitOfWork unitOfWork("ClearSyncState");
    Transaction transaction(unitOfWork);
    // Works on the calendars table by account type, so no account has to be loaded.
    unitOfWork.Calendars.ClearSyncState(accountType);
    transaction.Commit();
}

} // namespace Brevant

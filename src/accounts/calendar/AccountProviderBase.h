#pragma once

#include "accounts/AccountBase.h"
#include "accounts/calendar/CalendarReceiver.h"
#include "accounts/calendar/ContactReceiver.h"
#include "model/accounts/ICalendarAccount.h"

namespace Brevant {

class StorageManager;

/// The records that a calendar provider stores, each as `ProviderItemType::Of<Record>()`.
struct ProviderRecords
{
    /// The root element of an appointment's stored XML.
    const char* AppointmentDbDataName = nullptr;
    /// Null when the service has no record of a calendar.
    const ProviderItemType* Calendar = nullptr;
    const ProviderItemType* Appointment = nullptr;
    /// Null for an account without contacts, which then offers no birthdays.
    const ProviderItemType* Contact = nullptr;
};

/// The base of every calendar account. It keeps the account's data in the store, applies the user's edits there, and
/// synchronises both ways through the hooks below; a provider holds only what its service does differently.
///
/// Hooks report failure by throwing. Besides these, a provider supplies `AccountType` and the hooks of `AccountBase`.
class AccountProviderBase : public AccountBase<ICalendarAccount>
{
public:
    ~AccountProviderBase() override;

    void Remove() final;

    AccountSupportsFeatures SupportedFeatures() const final;
    bool SyncContactsBirthdays() const final;

    std::vector<ICalendar> GetCalendars() const final;
    std::optional<CalendarItemDetails> GetCalendarItem(const UniqueModelID& id) const final;
    std::optional<IAppointment> GetAppointmentByModelId(const UniqueModelID& id) const final;
    /// Searches the stored contacts. An override runs outside any operation, also during a synchronisation.
    std::vector<MeetingPerson> SearchMeetingContacts(std::stop_token cancel, const QString& searchText,
                                                     int maxResults) override;
    bool IsFirstOccurrence(const UniqueModelID& seriesId, DateTime occurrenceStart) const final;
    IAppointmentFields EndSeriesAppointment(const UniqueModelID& seriesId,
                                            DateTime firstOccurrenceToExclude) const final;

    UpdateRange AddAppointment(const ICalendar& calendar, const IAppointmentFields& fields,
                               UniqueModelID& newModelId) final;
    UpdateRange UpdateAppointment(const UniqueModelID& id, const IAppointmentFields& fields) final;
    UpdateRange DeleteAppointment(const UniqueModelID& id) final;
    UpdateRange SetAppointmentStatus(const UniqueModelID& id, const IAppointment& currentAppointment,
                                     RsvpType rsvpType) final;

    void SetCalendarDisplay(const QUuid& calendarID, bool display) final;
    void SetCalendarCategoryID(const QUuid& calendarID, int categoryID) final;
    void SetCalendarHideOnLiveTile(const QUuid& calendarID, bool hideOnLiveTile) final;
    void SetSyncBirthdays(bool syncBirthdays) final;
    void RewriteBirthdays() final;

    void ResetHistory() final;
    void DeleteContactsForAccount() final;
    void UpdateExpandedData(DateTime oldRangeEnd, DateTime newRangeEnd) final;
    bool RenewSeriesWithinADay() final;
    void TellSeriesCut(SyncResult& result) final;

protected:
    explicit AccountProviderBase(const ProviderRecords& records);

    // Mapping. Any thread calls these at any time, also while the store is locked: they only compute.

    /// An empty object of the provider's appointment class.
    virtual std::unique_ptr<CachedAppointment> NewAppointment() const = 0;
    virtual CalendarFeatures GetCalendarFeatures(const ProviderItem& calendar) const = 0;
    /// Whether a listed calendar must replace the stored record, name and zone; by default on any difference.
    virtual bool HasChanged(const ProviderItem& storedCalendar, const ProviderItem& listedCalendar) const;
    /// Needed when the records include contacts. The framework fills in the two ids.
    virtual IContact MapContact(const ProviderItem& contact) const;
    /// Adapts a recurrence that the user entered to what the service can store.
    virtual void CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo&) const {}
    /// Other stored appointments that the service deletes along with this one.
    virtual std::vector<UniqueModelID> GetSameIdSeries(const CachedAppointment&) const { return {}; }
    /// Whether the service may hold an addition whose answer never came. An appointment that the user deletes before
    /// its addition is confirmed must then be deleted there too, by what the appointment alone tells.
    virtual bool MayHoldUnansweredAdditions() const { return false; }
    /// Whether the service takes a change only while its copy is still the one that the change was made on, and says
    /// so otherwise, as an entity tag in If-Match makes it. While an appointment has changes waiting, the receive then
    /// keeps that copy, and the appointment itself when the service no longer has it: sending the change finds out
    /// what happened meanwhile, and merges or ends it.
    virtual bool SendsConditionally() const { return false; }

    // Receiving

    virtual ProviderCalendarList GetProviderCalendarList() = 0;
    virtual void SyncReceiveCalendarFromProvider(CalendarReceiver& receiver) = 0;
    /// Called only when the records include contacts.
    virtual void SyncReceiveContactsFromProvider(ContactReceiver&) {}

    // Sending. A read-only provider leaves these alone. What a hook changes in the appointment's provider item and its
    // two lists of occurrence records is stored when it returns; when it throws, the edit stays pending.

    /// These two return the event as the service now holds it.
    virtual ProviderItem SyncSendAppointmentAddToProvider(CachedAppointment& appointment);
    virtual ProviderItem SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment);
    virtual void SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment);
    virtual void SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment& series,
                                                               const CachedAppointmentOccurrenceFields& occurrence);
    virtual void SyncSendAppointmentOccurrenceDeleteFromProvider(CachedAppointment& series,
                                                                 const CachedAppointmentOccurrenceFields& occurrence);

    // When to receive, and push subscriptions

    /// None keeps interval runs from receiving; 0 asks the service to push, and has every interval run receive. By
    /// default the user's general setting.
    virtual std::optional<int> BackgroundSyncIntervalInMinutes() const;
    /// By default always, except that an interval run receives once an interval, or each time for an interval of 0.
    virtual bool IsSyncReceiveCalendarAllowed(const CachedCalendar& calendar, SyncReason syncReason) const;
    virtual int SubscriptionRenewalDays() const { return 3; }
    virtual void SubscribeAccountNotificationsProvider() {}
    /// What it puts in the calendar's `NotificationSubscriptionProviderID` is stored.
    virtual void SubscribeCalendarNotificationsProvider(CachedCalendar&) {}

    // For providers to call

    /// The stored form of the options that the account was created with; empty for none.
    QString AccountOptions() const;
    /// The birthday category for a name such as "Birthdays", otherwise the personal one.
    static int GetCalendarCategoryIDFromName(const QString& calendarName);
    /// Makes a monthly or yearly pattern skip, or not, the months that lack its day.
    static void SetRecurrenceInfoExactDate(RecurrenceInfo& recurrenceInfo, bool onlyExactDates);
    /// Whether that local time is less than so many minutes ago; 0 minutes count as a day.
    static bool WithinMinutes(std::optional<DateTime> time, int minutes);
    void LogSyncSkipped(const QString& subject, SyncReason syncReason, std::optional<DateTime> lastAttempt,
                        std::optional<int> minutes) const;

private:
    friend class AppointmentSender;
    friend class CalendarSync;
    friend class StorageManager;

    void CompleteCreation(const IAccountOptions& options) final;
    void StoreNewAccount(const AccountIdentity& identity) final;
    AccountIdentity ReadIdentity(UnitOfWork& unitOfWork, const QUuid& accountID) final;
    void WriteIdentity(Transaction& transaction, const AccountIdentity& identity) final;
    void SyncContent(const SyncParam& syncParam, AccountSyncResult& result) final;

    /// The service's calendars, each once.
    ProviderCalendarList ListCalendars();
    bool IsReceiveDue(const QString& subject, SyncReason syncReason, std::optional<DateTime> lastAttempt) const;
    /// The fields as they will be stored.
    CachedAppointmentFields CheckRecurrence(CachedAppointmentFields fields) const;
    UpdateRange Edit(const UniqueModelID& id, const std::function<CachedAppointmentFields(IAppointment)>& newFields);
    void ChangeCalendar(const QUuid& calendarID, const std::function<void(ICalendar&)>& change);

    const ProviderRecords records_;
    const std::unique_ptr<StorageManager> storage_;

    mutable std::mutex settingsMutex_;
    QString accountOptions_;
    bool syncContactsBirthdays_ = true;
    /// Between `Create` and `Init`.
    std::vector<CachedCalendar> newCalendars_;
};

namespace AccountProviderUtil {

/// Makes every calendar of every account of that type be read in full at its next synchronisation.
void ClearSyncState(AccountType accountType);

} // namespace AccountProviderUtil
} // namespace Brevant

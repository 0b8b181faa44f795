#pragma once

#include "common/settings/ViewSettings.h"
#include "model/DataManagers.h"
#include "model/ModelBase.h"
#include "model/accounts/ICalendarAccount.h"

namespace Brevant {

/// The calendar model: the one door to the calendar accounts, their items and their synchronisation. Reads go to the
/// data managers and writes to the owning account; every change is announced. See `ModelBase` for the threading rules.
class Model final : public ModelBase
{
public:
    Model();

    /// Call once, before anything else.
    void Init(std::shared_ptr<IExpandedDataManager> expandedDataManager,
              std::shared_ptr<IInvitesDataManager> invitesDataManager,
              std::shared_ptr<IDebugDataManager> debugDataManager);

    Event<UpdateRange> ModelUpdated;
    Event<> CalendarColorChanged;
    /// What `FollowNewDay` has to tell the user, in the form of a synchronisation's results.
    Event<AllSyncResults> NewDayMessages;

    /// The category filter that the reads apply.
    Brevant::ViewSettings& ViewSettings() { return viewSettings_; }
    const Brevant::ViewSettings& ViewSettings() const { return viewSettings_; }

    std::vector<std::shared_ptr<ICalendarAccount>> CalendarAccounts() const;
    /// Null when no such account is loaded.
    std::shared_ptr<ICalendarAccount> GetAccount(const QUuid& accountID) const;
    /// Null when no loaded account holds the calendar. Reads the store.
    std::shared_ptr<ICalendarAccount> GetAccountForCalendar(const QUuid& calendarID) const;
    /// Stores a newly created account. Throws, with a text for the user, when it is connected already.
    void AddNewAccount(const std::shared_ptr<ICalendarAccount>& account);

    // Reads. They take no lock; the data managers say what each gives.
    std::optional<CalendarItemDetails> GetCalendarItem(const UniqueModelID& id) const;
    /// `GetCalendarItem`, if that is an appointment or an occurrence.
    std::optional<IAppointment> GetAppointment(const UniqueModelID& id) const;
    std::vector<ICalendarItem> GetCalendarItems(DateTime dayStartDate, DateTime dayEndDate) const;
    std::vector<ICalendarItem> GetCalendarItems(DateTime dayStartDate, DateTime dayEndDate,
                                                const Brevant::ViewSettings& viewSettings, bool liveTileFilter) const;
    std::vector<ICalendarItem> SearchCalendarItems(const QString& searchText, bool future, int maxResults) const;
    std::vector<IInviteData> GetInvitesUnanswered() const;
    int GetInvitesUnansweredCount() const;
    std::vector<IInviteData> GetInvitesDeclined() const;
    std::vector<int> GetUsedCategories() const;
    IExpansionRange GetExpandedRange() const;
    QStringList GetSubjectSuggestions(const QString& searchText, int maxRows) const;
    QStringList GetLocationSuggestions(const QString& searchText, int maxRows) const;
    QString GetAppointmentDebugData(const UniqueModelID& id) const;
    QString GetCalendarDebugData(const QUuid& calendarID) const;
    /// The contacts of the preferred calendar's account, then those of the others. May use the network.
    std::vector<MeetingPerson> SearchMeetingContacts(const QUuid& preferredCalendarID, const QString& searchText,
                                                     int maxResults, std::stop_token cancel = {}) const;
    /// Whether nothing of the occurrence's series is shown before it.
    bool IsFirstOccurrence(const IAppointment& occurrence) const;

    // Edits. They do not wait for a synchronisation, and throw when the calendar or appointment is unknown or the
    // account does not allow the change.
    UpdateRange AddAppointment(const ICalendar& calendar, const IAppointmentFields& fields, UniqueModelID& newModelId);
    /// With another calendar than its own the appointment is added there, under a new id, and then deleted here.
    UpdateRange UpdateAppointment(const UniqueModelID& id, const IAppointmentFields& fields,
                                  const std::optional<ICalendar>& changeCalendar = {});
    UpdateRange DeleteAppointment(const UniqueModelID& id);
    /// Ends a series so that the given occurrence and all later ones are dropped.
    UpdateRange EndSeries(const UniqueModelID& firstOccurrenceToExclude);
    /// Answers an invitation and returns the appointment as it was before.
    IAppointment SetAppointmentStatus(const UniqueModelID& id, RsvpType rsvpType);

    // Settings. They wait for a running synchronisation; an unknown id does nothing.
    void SetCalendarDisplay(const QUuid& calendarID, bool newDisplay);
    void SetCalendarCategoryID(const QUuid& calendarID, int categoryID);
    void SetCalendarHideOnLiveTile(const QUuid& calendarID, bool hideOnLiveTile);
    void SetSyncBirthdays(const QUuid& accountID, bool syncBirthdays);
    /// After a change of the birthday reminder: the stored birthdays carry the reminder they were written with.
    void RewriteBirthdays();
    /// Makes the next synchronisation read everything again.
    void ResetHistory();
    /// Announces that the colours have changed.
    void ResetAppointmentColorPalette();

    /// Moves the start of the expansion window back, never forward. `ResetHistory` and a synchronisation fill it.
    void UpdateExpandedStartDateTime(DateTime newStartDateTime);
    /// On a new day, does what a synchronisation does as the days go by, unless one has done it already that day:
    /// widens the window and makes the series that repeat within a day anew about today. Waits for a running
    /// synchronisation, and announces what changed; true when anything did.
    bool FollowNewDay(std::stop_token cancel = {});

    void OnModelUpdated(const UpdateRange& updateRange) override;

private:
    struct OwnedAppointment
    {
        std::shared_ptr<ICalendarAccount> Account;
        IAppointment Appointment;
    };

    std::shared_ptr<IAccount> ChooseAccountToSync(const SyncParam& syncParam) const override;
    void MaintainDerivedData(AllSyncResults& results) override;
    void TellOfDerivedData(AllSyncResults& results) override;

    std::shared_ptr<ICalendarAccount> GetAccountForModelId(const UniqueModelID& id) const;
    OwnedAppointment FindAppointment(const UniqueModelID& id) const;
    UpdateRange SaveAndAnnounce(DateTime appointmentEnd, const std::function<UpdateRange()>& save);
    void ChangeCalendar(const QUuid& calendarID, const std::function<void(ICalendarAccount&)>& change);
    void AnnounceColors();
    /// Call with `expansionLock_` held. True when occurrences may have been added.
    bool UpdateExpansionRange(DateTime newEndDateTime);

    Brevant::ViewSettings viewSettings_;
    std::shared_ptr<IExpandedDataManager> expandedDataManager_;
    std::shared_ptr<IInvitesDataManager> invitesDataManager_;
    std::shared_ptr<IDebugDataManager> debugDataManager_;
    std::mutex addAccountLock_;
    /// Held while the window grows and while an edit is saved, so that no series is expanded for the old window only.
    std::mutex expansionLock_;
};

} // namespace Brevant

#pragma once

#include "accounts/calendar/CachedCalendar.h"
#include "accounts/sync/PendingChange.h"
#include "model/items/Appointment.h"

#include <map>

namespace Brevant {

class Zone;

using CachedAppointmentFields = IAppointmentFields;

/// The user's change (`ToBeUpdated`) or deletion (`ToBeDeleted`) of one occurrence, not yet sent.
struct CachedAppointmentOccurrenceFields : CachedAppointmentFields
{
    /// The start that the occurrence has in the unchanged series.
    DateTime OriginalStartDateTime;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::ToBeUpdated;

    bool operator==(const CachedAppointmentOccurrenceFields&) const = default;
};

/// An occurrence that the service reports as changed. Its values are mapped from the service's record of it.
struct ModifiedAppointmentOccurence
{
    DateTime OriginalStartDateTime;
    CachedAppointmentFields Fields;
};

/// One occurrence of a series.
struct AppointmentOccurence
{
    AppointmentOccurence(DateTime start, DateTime end)
        : OriginalStartDateTime(start), StartDateTime(start), EndDateTime(end)
    {
    }

    DateTime OriginalStartDateTime;
    DateTime StartDateTime;
    DateTime EndDateTime;
    /// The values of an occurrence that was changed; the others have those of their series.
    std::shared_ptr<const CachedAppointmentFields> OwnFields;
    /// Whether that change is the user's and has yet to be sent.
    bool IsPending = false;
};

/// A stored appointment or series: what the service holds, with the user's unsent edits on top. Each provider derives
/// a class that maps its service's events.
///
/// Every operation reads its own objects from the store, and one object serves one thread.
class CachedAppointment
{
public:
    virtual ~CachedAppointment() = default;

    Brevant::UniqueModelID UniqueModelID;
    QUuid AccountID;
    CachedCalendar Calendar;
    AppointmentSyncStatus SyncStatus = AppointmentSyncStatus::None;
    QString SyncStatusMessage;

    PendingChange<CachedAppointmentFields> Pending;
    /// At most one for each occurrence, in the order in which they will be sent.
    std::vector<CachedAppointmentOccurrenceFields> ToBeModifiedOrDeletedOccurences;

    /// The service's records of single occurrences. They are stored with the series; only the provider reads them.
    std::vector<Brevant::ProviderItem> ModifiedOrDeletedOccurences;
    std::vector<Brevant::ProviderItem> Occurences;

    /// The event as last received or sent; none until an added appointment has been sent.
    const Brevant::ProviderItem& ProviderItem() const { return providerItem_; }
    void SetProviderItem(Brevant::ProviderItem item);

    /// The user's values while they wait to be sent, and otherwise the service's.
    const CachedAppointmentFields& CurrentFieldValues() const;
    /// The service's values whatever is pending, for telling what the user has changed. Needs a provider item.
    const CachedAppointmentFields& ProviderFieldValues() const;

    bool IsSeries() const { return CurrentFieldValues().RecurrenceType == RecurrenceType::Series; }
    /// A meeting that someone else organises: only the user's answer can be sent.
    bool IsInvitation() const;
    /// An addition that the service refused. It stays with the user, who may change, copy or delete it. It is not
    /// sent again until it is changed.
    bool IsRefusedAddition() const { return Pending.IsAdd() && SyncStatus == AppointmentSyncStatus::Error; }
    /// The end of the last occurrence; none for an endless series and for a single appointment.
    std::optional<DateTime> RecurrenceEndDate() const;
    bool IsInDateRange(DateTime rangeStartDate, DateTime rangeEndDate) const;
    /// Whether it ended longer ago than the user keeps history.
    bool IsHistoric() const;
    static bool IsHistoric(std::optional<DateTime> endDateTime);

    void Update(CachedAppointmentFields fields);
    void Delete();
    void UpdateOccurence(DateTime originalStartDateTime, const CachedAppointmentFields& fields);
    void DeleteOccurence(DateTime originalStartDateTime);

    /// The occurrences in the range with every change applied: those of the pattern in its order, then those that
    /// were moved into the range. Of a series that repeats within a day every changed occurrence in the range is
    /// shown, whether or not the starts kept of its rule hold its slot.
    std::vector<AppointmentOccurence> ExpandReccurence(DateTime rangeStartDate, DateTime rangeEndDate) const;
    /// None when the series has no such occurrence, or no longer.
    std::optional<IAppointment> GetOccurrence(DateTime originalStartDateTime) const;
    /// These two throw for an appointment that is not a series.
    bool IsFirstOccurrence(DateTime occurrenceStart) const;
    /// The values of the series cut off before that occurrence.
    CachedAppointmentFields EndSeriesAppointment(DateTime firstOccurrenceToExclude) const;

    IAppointment ToAppointment() const;
    /// What the views show of it in the range: nothing when it is deleted or its calendar hidden.
    std::vector<ICalendarItem> GetCalendarItems(DateTime rangeStartDate, DateTime rangeEndDate) const;
    /// The stored data without anything personal, for an error report. Never throws.
    QString GetRecurrenceDebugData() const;

    /// Throws for an event that cannot be understood. All times are local.
    virtual CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const = 0;

    /// By default nothing in a read-only calendar (only deleting for a refused addition in one that may not be added
    /// to), only answering for an invitation, and otherwise all else that the calendar supports; an occurrence allows
    /// the same but a pattern.
    virtual AppointmentSupportedType Enabled() const;
    virtual AppointmentSupportedType OccurrenceEnabled() const;
    virtual QString ReadOnlyReason() const;

    /// The occurrences in the range before any change is applied; by default those of the pattern.
    virtual std::vector<AppointmentOccurence> ExpandAllOccurrences(DateTime rangeStartDate,
                                                                   DateTime rangeEndDate) const;
    virtual std::vector<ModifiedAppointmentOccurence> GetModifiedOccurrences() const { return {}; }
    /// The original starts of the occurrences that the service has cancelled.
    virtual std::vector<DateTime> GetDeletedOccurrences() const { return {}; }
    /// Called on the stored appointment just before a received event replaces its provider item.
    virtual void BeforeSyncReceiveAppointmentUpdate() {}

protected:
    /// Whether the calendar lets its appointments be changed; by default `IsAddAllowed`, where services grant both or
    /// neither.
    virtual bool IsCalendarWritable() const { return Calendar.IsAddAllowed; }
    /// Whether the calendar takes the user's edits of it: as an addition again, for one that it refused.
    bool IsEditable() const;
    /// The zone that the provider item names for its start ("UTC" included); empty when it names none. The pattern of
    /// a timed series runs on that zone's clock.
    virtual QString StartTimeZoneId() const { return {}; }
    /// The zone of `StartTimeZoneId`; by default the system's zone of that name, null when it has none.
    virtual const Zone* StartZone() const;
    /// The `ByDate` that drops this occurrence and all later ones; by default 23:59 of the day before.
    virtual DateTime SeriesEndBefore(DateTime firstOccurrenceToExclude) const;
    /// A copy of the series' or an occurrence's record without texts and people. By default reports leave records out.
    virtual Brevant::ProviderItem Anonymise(const Brevant::ProviderItem&, bool /*isOccurrence*/) const { return {}; }

private:
    /// The changed occurrences by their original start; a deleted one has no value.
    using OccurrenceChanges = std::map<DateTime, std::optional<AppointmentOccurence>>;

    OccurrenceChanges GetOccurrenceChanges() const;
    IAppointment ToAppointment(const AppointmentOccurence& occurrence) const;
    const Zone* RuleZone() const;
    void SetOccurrenceEdit(CachedAppointmentOccurrenceFields edit);
    void RequireSeries() const;

    Brevant::ProviderItem providerItem_;
    mutable std::optional<CachedAppointmentFields> providerFieldValues_;
};

} // namespace Brevant

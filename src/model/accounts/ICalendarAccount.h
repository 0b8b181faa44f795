#pragma once

#include "model/accounts/IAccount.h"
#include "model/items/CalendarItemDetails.h"

#include <optional>
#include <vector>

namespace Brevant {

struct AccountSupportsFeatures
{
    bool BirthdaysFromContacts = true;
};

/// An account with calendars. Edits are written to the store and marked for the next synchronisation; each returns
/// the dates it touched. Make changes through `Model`, which announces them.
class ICalendarAccount : public IAccount
{
public:
    virtual AccountSupportsFeatures SupportedFeatures() const = 0;
    virtual bool SyncContactsBirthdays() const = 0;

    /// The stored calendars; before `Init`, those that the service listed for the new account.
    virtual std::vector<ICalendar> GetCalendars() const = 0;
    /// The appointment, occurrence or birthday that the id names.
    virtual std::optional<CalendarItemDetails> GetCalendarItem(const UniqueModelID& id) const = 0;
    /// For the id of an occurrence, its series.
    virtual std::optional<IAppointment> GetAppointmentByModelId(const UniqueModelID& id) const = 0;
    virtual std::vector<MeetingPerson> SearchMeetingContacts(std::stop_token cancel, const QString& searchText,
                                                             int maxResults) = 0;

    /// Whether the series has no visible occurrence before `occurrenceStart`.
    virtual bool IsFirstOccurrence(const UniqueModelID& seriesId, DateTime occurrenceStart) const = 0;
    /// The fields of the series with an ending that drops the given occurrence and all later ones. Where exactly to
    /// cut depends on the service. Nothing is stored: pass the result to `UpdateAppointment`.
    virtual IAppointmentFields EndSeriesAppointment(const UniqueModelID& seriesId,
                                                    DateTime firstOccurrenceToExclude) const = 0;

    virtual UpdateRange AddAppointment(const ICalendar& calendar, const IAppointmentFields& fields,
                                       UniqueModelID& newModelId) = 0;
    /// The id of an occurrence changes that occurrence alone; so too for the next two.
    virtual UpdateRange UpdateAppointment(const UniqueModelID& id, const IAppointmentFields& fields) = 0;
    virtual UpdateRange DeleteAppointment(const UniqueModelID& id) = 0;
    virtual UpdateRange SetAppointmentStatus(const UniqueModelID& id, const IAppointment& currentAppointment,
                                             RsvpType rsvpType) = 0;

    /// These two and `SetSyncBirthdays` also work before `Init`, for setting up a new account.
    virtual void SetCalendarDisplay(const QUuid& calendarID, bool display) = 0;
    virtual void SetCalendarCategoryID(const QUuid& calendarID, int categoryID) = 0;
    virtual void SetCalendarHideOnLiveTile(const QUuid& calendarID, bool hideOnLiveTile) = 0;
    virtual void SetSyncBirthdays(bool syncBirthdays) = 0;

    /// Forgets the change markers, so that the next synchronisation reads everything again.
    virtual void ResetHistory() = 0;
    /// Writes the stored birthdays anew, with the reminder that the settings give now.
    virtual void RewriteBirthdays() = 0;
    /// Drops the contacts and their birthdays until the next synchronisation has read them afresh.
    virtual void DeleteContactsForAccount() = 0;
    /// Adds the occurrences between the two dates that the index lacks, and makes those of the series that repeat
    /// within a day anew (`RenewSeriesWithinADay`). Safe to repeat.
    virtual void UpdateExpandedData(DateTime oldRangeEnd, DateTime newRangeEnd) = 0;
    /// Makes anew the occurrences of the series that repeat within a day, of which those nearest today are kept, so
    /// that they move on with the days. True when it made any.
    virtual bool RenewSeriesWithinADay() { return false; }
    /// Tells of the series whose rows a bound cut, once for each version of a series, whatever wrote them: a receive,
    /// the calls above, or a calendar shown or recoloured.
    virtual void TellSeriesCut(SyncResult&) {}
};

} // namespace Brevant

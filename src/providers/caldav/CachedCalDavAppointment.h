#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "formats/icalendar/Event.h"

namespace Brevant {

/// A CalDAV resource as an appointment: its provider item is the master event, and its occurrence records are the
/// events with a RECURRENCE-ID. `EventEdits` goes the other way.
class CachedCalDavAppointment final : public CachedAppointment
{
public:
    CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const override;
    QString ReadOnlyReason() const override { return {}; }
    /// One occurrence given without its series cannot become a series of its own.
    AppointmentSupportedType Enabled() const override;
    std::vector<ModifiedAppointmentOccurence> GetModifiedOccurrences() const override;
    std::vector<DateTime> GetDeletedOccurrences() const override;

private:
    /// The start that an override replaces. It follows the series to another time of day, also before that is sent.
    DateTime OriginalStartOf(const ICal::Event& occurrence) const;

    /// A calendar may let its events be changed but not added to, or the other way round.
    bool IsCalendarWritable() const override;
    QString StartTimeZoneId() const override;
    const Zone* StartZone() const override;
    DateTime SeriesEndBefore(DateTime firstOccurrenceToExclude) const override;
    Brevant::ProviderItem Anonymise(const Brevant::ProviderItem& item, bool isOccurrence) const override;
};

/// Whether an alarm shows or sounds, as the one that a reminder is read from does; mails do neither.
bool ShowsOrSounds(const ICal::Alarm& alarm);
/// The alarm that an event's reminder is read from: its first that shows or sounds. The end of its alarms when none
/// does. Another program's alarms may come before or after it.
std::vector<ICal::Alarm>::const_iterator ReminderAlarm(const ICal::Event& event);
/// The reminder that an alarm gives: the minutes from the start, before or after it. None for a trigger at a fixed
/// time.
std::optional<int> ReminderMinutesOf(const ICal::Alarm& alarm);

/// Whether an organiser or attendee of the event is the user: the account's e-mail, one of the addresses that the
/// server knows the user by, or the calendar's description, where some servers give the user's address.
bool IsSelf(const ICal::Contact& contact, const ICal::Event& event, const CachedCalendar& calendar);

} // namespace Brevant

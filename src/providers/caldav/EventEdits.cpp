#include "providers/caldav/EventEdits.h"

#include "accounts/calendar/EditMerge.h"
#include "common/time/TimeZoneHelper.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "providers/caldav/CachedCalDavAppointment.h"
#include "providers/caldav/CalDavRecords.h"

#include <algorithm>

namespace Brevant::EventEdits {
namespace {

using Dav::EventAndModifications;
using ICal::Contact;
using Fields = CachedAppointmentFields;

EventAndModifications CreateClonedEvent(const CachedAppointment& appointment)
{
    EventAndModifications resource{appointment.ProviderItem().As<ICal::Event>(), {}};
    for (const ProviderItem& item : appointment.ModifiedOrDeletedOccurences)
        resource.Modifications.push_back(item.As<ICal::Event>());
    return resource;
}

/// Goes by what the server holds: an appointment of the user's own stays so when invitees are added to it.
bool IsInvitation(const CachedAppointment& appointment)
{
    const Fields& stored = appointment.ProviderFieldValues();
    return stored.IsMeeting && !stored.IsUserOrganizer;
}

void PatchRsvpStatus(ICal::Event& event, RsvpType response, const CachedCalendar& calendar)
{
    const char* status = response == RsvpType::Accept      ? Contact::ParticipationStatus_ACCEPTED
                         : response == RsvpType::Tentative ? Contact::ParticipationStatus_TENTATIVE
                         : response == RsvpType::Decline   ? Contact::ParticipationStatus_DECLINED
                                                           : nullptr;
    for (Contact& attendee : event.Attendees) {
        if (status && IsSelf(attendee, event, calendar))
            attendee.ParticipationStatus = status;
    }
}

/// What the old text's parameters say, such as where its formatted form is, need not hold for the new one. True when
/// the text has changed.
bool PatchText(std::optional<QString>& property, std::optional<XNameValueCollection>& parameters, const QString& text)
{
    if (property.value_or(QString()) == text)
        return false;
    property = text.isEmpty() ? std::nullopt : std::optional(text);
    parameters.reset();
    return true;
}

/// Desktop programs keep a formatted copy of the description beside it, which they show in its place.
void PatchDescription(ICal::Event& event, const QString& text)
{
    if (PatchText(event.Description, event.DescriptionParameters, text)) {
        std::erase_if(event.Properties,
                      [](const NameValuePairWithParameters& property) { return property.Name == "X-ALT-DESC"; });
    }
}

void PatchTimes(ICal::Event& event, const Fields& before, const Fields& after)
{
    const bool movesStart = after.StartDateTime != before.StartDateTime || after.IsAllDay != before.IsAllDay;
    if (movesStart) {
        const auto zone = event.Start.TimeZone ? event.Start.TimeZone : TimeZoneHelper::GetCurrentOlsonId();
        event.Start = ICal::NewCalendarDateTime(after.StartDateTime, after.IsAllDay, zone, event.TimeZones);
        event.IsAllDay = after.IsAllDay;
    }
    if (movesStart || after.EndDateTime != before.EndDateTime)
        event.End = event.Start.InSameForm(after.EndDateTime, event.TimeZones);
}

/// Only the alarm that the reminder is read from is the user's to change; other programs' alarms stay as they are.
/// A reminder turned off removes the alarm it is read from, and again the next one while reading would still give a
/// reminder, or the next receive would show another program's and remind by it. Alarms that reading never gives a
/// reminder from stay, such as mails, those at a fixed time and any behind one at a fixed time.
void PatchReminder(ICal::Event& event, const Fields& before, const Fields& after)
{
    if (after.ReminderMinutesBeforeStart == before.ReminderMinutesBeforeStart)
        return;
    if (!after.ReminderMinutesBeforeStart) {
        for (auto source = ReminderAlarm(event); source != event.Alarms.cend() && ReminderMinutesOf(*source);
             source = ReminderAlarm(event))
            event.Alarms.erase(source);
        return;
    }
    const auto source = event.Alarms.begin() + (ReminderAlarm(event) - event.Alarms.cbegin());
    const bool isShown = source != event.Alarms.end() && ReminderMinutesOf(*source);
    ICal::Alarm reminder = ICal::Alarm::NewReminder(*after.ReminderMinutesBeforeStart);
    if (isShown) {
        // Its sound, text and identity stay: only when it goes off is the user's.
        source->Trigger = reminder.Trigger;
    } else {
        // Before one at a fixed time, which shows no reminder, so that the new one is read back.
        event.Alarms.insert(source, std::move(reminder));
    }
}

void PatchAttendees(ICal::Event& event, const Fields& after)
{
    // Those who are not shown as invitees cannot have been removed by the user.
    std::erase_if(event.Attendees, [&](const Contact& attendee) {
        const bool isShown = attendee.IsParticipant() && !attendee.Email.isEmpty();
        const bool isOrganizer = event.Organizer && event.Organizer->Email == attendee.Email;
        return isShown && !isOrganizer &&
               std::ranges::count(after.Invitees, attendee.Email, &MeetingPerson::EmailAddress) == 0;
    });
    for (const MeetingPerson& invitee : after.Invitees) {
        if (std::ranges::count(event.Attendees, invitee.EmailAddress, &Contact::Email) == 0)
            event.Attendees.push_back(Contact::NewAttendee(invitee.EmailAddress, invitee.DisplayName));
    }
}

/// By an address that the server knows the user by, where it names any: the login need not be one.
void NameUserAsOrganizer(ICal::Event& event, const CachedCalendar& calendar)
{
    const Dav::CalendarProperties properties = calendar.ProviderCalendarItem
                                                   ? calendar.ProviderCalendarItem.As<Dav::CalendarProperties>()
                                                   : Dav::CalendarProperties();
    Contact user;
    const QStringList& addresses = properties.UserAddresses;
    const bool isKnownAddress = addresses.isEmpty() || addresses.contains(event.AccountEmail, Qt::CaseInsensitive);
    user.Email = isKnownAddress ? event.AccountEmail : addresses.front();
    if (user.Email.isEmpty()) {
        user.Email = properties.Description;
        user.CommonName = properties.Name;
    }
    if (!user.Email.isEmpty())
        event.Organizer = user;
}

/// All but the recurrence. `before` is what the event maps to.
void CopyFieldsToProviderItem(ICal::Event& event, const Fields& before, const Fields& after,
                              const CachedCalendar& calendar)
{
    PatchTimes(event, before, after);
    PatchText(event.Summary, event.SummaryParameters, after.Subject);
    PatchText(event.Location, event.LocationParameters, after.Location);
    PatchDescription(event, after.Description);
    PatchReminder(event, before, after);
    PatchAttendees(event, after);
    if (!event.Attendees.empty() && !event.Organizer)
        NameUserAsOrganizer(event, calendar);
    event.CategoryID = after.AppointmentCategoryID;
    event.Stamp();
}

/// A rule's COUNT and UNTIL, and its other parts.
struct RuleParts
{
    QStringList Ending;
    QStringList Pattern;

    explicit RuleParts(const QString& rule)
    {
        for (const QString& part : rule.split(u';', Qt::SkipEmptyParts))
            (part.startsWith("COUNT=") || part.startsWith("UNTIL=") ? Ending : Pattern) += part;
    }
};

/// Empty for a single appointment, and for a series that no rule expresses.
QString RuleOf(const Fields& fields)
{
    const auto& info = fields.RecurrenceInfo;
    if (!info || !info->Pattern ||
        !(info->RecurrenceSupported || info->Pattern->PatternType == RecurrencePatternType::Rule))
        return {};
    return InternetCalendarRecurrenceHelper::GetRecurrenceRule(*info->Pattern, fields.IsAllDay);
}

void PatchRecurrence(EventAndModifications& resource, const Fields& before, const Fields& after)
{
    ICal::Event& master = resource.Master;
    if (before.RecurrenceInfo && after.RecurrenceType == RecurrenceType::None) {
        master.Recurrences.clear();
        master.RDates = master.ExDates = {};
        resource.Modifications.clear();
        return;
    }

    const QString oldRule = RuleOf(before);
    const QString newRule = RuleOf(after);
    if (newRule.isEmpty() || newRule == oldRule)
        return;

    // When only the ending has changed, the server's rule keeps what the pattern has no field for.
    const RuleParts parts(newRule);
    const bool keepsPattern = parts.Pattern == RuleParts(oldRule).Pattern;
    master.Recurrences = {keepsPattern ? (RuleParts(master.Recurrences.last()).Pattern + parts.Ending).join(u';')
                                       : newRule};

    if (const auto& ending = after.RecurrenceInfo->Pattern->Ending; ending && ending->ByDate) {
        std::erase_if(resource.Modifications, [&](const ICal::Event& occurrence) {
            return master.OccurrenceStart(*occurrence.RecurrenceID) > *ending->ByDate;
        });
    }
}

/// Exclusions and overrides name their occurrence by its start, so they have to follow the series' time of day.
void MoveExceptions(EventAndModifications& resource, const Fields& before, const Fields& after)
{
    const TimeSpan shift = after.StartDateTime.TimeOfDay() - before.StartDateTime.TimeOfDay();
    if (shift == TimeSpan() && after.IsAllDay == before.IsAllDay)
        return;
    ICal::Event& master = resource.Master;
    // Of a series that was all-day, a time names the occurrence by its date as written.
    const auto moved = [&](const ICal::CalendarDateTime& start) {
        const ICal::CalendarDateTime named = before.IsAllDay && !start.IsDate ? start.DateAsWritten() : start;
        return master.Start.InSameForm(named.ToLocal(master.TimeZones) + shift, master.TimeZones);
    };
    if (master.ExDates.IsDate == before.IsAllDay) {
        for (const ICal::CalendarDateTime& date : std::exchange(master.ExDates, {}).TZDateTimes)
            master.ExDates.Add(moved(date));
    }
    for (ICal::Event& occurrence : resource.Modifications)
        occurrence.RecurrenceID = moved(*occurrence.RecurrenceID);
}

/// The occurrence as its series gives it, ready to be changed.
ICal::Event NewOverride(const ICal::Event& master, DateTime originalStart)
{
    ICal::Event occurrence = master;
    occurrence.Recurrences.clear();
    occurrence.RDates = occurrence.ExDates = {};
    if (master.Sequence)
        occurrence.Sequence = std::max(*master.Sequence, 1) - 1;
    const auto& zones = master.TimeZones;
    occurrence.RecurrenceID = occurrence.Start = master.Start.InSameForm(originalStart, zones);
    occurrence.End =
        master.Start.InSameForm(originalStart + (master.End.ToLocal(zones) - master.Start.ToLocal(zones)), zones);
    return occurrence;
}

/// Compares by the time meant: a server may give one instant in a zone here and in UTC there.
void DropExcludedOverrides(EventAndModifications& resource)
{
    QSet<DateTime> excluded;
    const ICal::Event& master = resource.Master;
    for (const ICal::CalendarDateTime& date : master.ExDates.TZDateTimes)
        excluded += master.OccurrenceStart(date);
    std::erase_if(resource.Modifications, [&](const ICal::Event& occurrence) {
        return excluded.contains(master.OccurrenceStart(*occurrence.RecurrenceID));
    });
}

/// Writes onto `resource`, which maps to `before`, what the user has changed to arrive at `after`.
EventAndModifications Patched(const CachedAppointment& appointment, EventAndModifications resource,
                              const Fields& before, const Fields& after)
{
    // Goes by what the server holds: an appointment of the user's own stays so when invitees are added to it.
    if (before.IsMeeting && !before.IsUserOrganizer) {
        PatchRsvpStatus(resource.Master, after.RsvpStatus, appointment.Calendar);
    } else {
        CopyFieldsToProviderItem(resource.Master, before, after, appointment.Calendar);
        MoveExceptions(resource, before, after);
        PatchRecurrence(resource, before, after);
    }
    return resource;
}

/// The override of the occurrence that the series gives that start; none when there is none.
ICal::Event* OverrideOf(EventAndModifications& resource, DateTime originalStart)
{
    const auto found = std::ranges::find(resource.Modifications, originalStart, [&](const ICal::Event& candidate) {
        return resource.Master.OccurrenceStart(*candidate.RecurrenceID);
    });
    return found == resource.Modifications.end() ? nullptr : &*found;
}

ICal::Event& OverrideOrNew(EventAndModifications& resource, DateTime originalStart)
{
    if (ICal::Event* found = OverrideOf(resource, originalStart))
        return *found;
    return resource.Modifications.emplace_back(NewOverride(resource.Master, originalStart));
}

/// What the user sees of the occurrence in that resource.
Fields OccurrenceFields(const CachedAppointment& series, EventAndModifications resource, DateTime originalStart)
{
    return series.MapToAppointmentFieldValues(OverrideOrNew(resource, originalStart));
}

void ChangeOccurrence(EventAndModifications& resource, const CachedAppointment& series,
                      const CachedAppointmentOccurrenceFields& occurrence, const Fields* received)
{
    ICal::Event& event = OverrideOrNew(resource, occurrence.OriginalStartDateTime);
    const Fields before = series.MapToAppointmentFieldValues(event);
    if (IsInvitation(series))
        PatchRsvpStatus(event, occurrence.RsvpStatus, series.Calendar);
    else
        CopyFieldsToProviderItem(
            event, before, received ? MergeEdit(*received, occurrence, before) : Fields(occurrence), series.Calendar);
    DropExcludedOverrides(resource);
}

void Exclude(EventAndModifications& resource, DateTime originalStartDateTime)
{
    ICal::Event& master = resource.Master;
    if (master.ExDates.IsDate != master.Start.IsDate) {
        // Dates and times cannot share the list, as they would after the series has become all-day or ceased to be.
        for (const ICal::CalendarDateTime& date : std::exchange(master.ExDates, {}).TZDateTimes)
            master.ExDates.Add(master.Start.InSameForm(
                master.OccurrenceStart(date).Date() + originalStartDateTime.TimeOfDay(), master.TimeZones));
    }
    master.ExDates.Add(master.Start.InSameForm(originalStartDateTime, master.TimeZones));
    DropExcludedOverrides(resource);
}

} // namespace

EventAndModifications NewResource(const CachedAppointment& appointment, const QString& accountEmail)
{
    EventAndModifications resource;
    resource.Master.UID = appointment.UniqueModelID.ID.toString(QUuid::WithoutBraces);
    resource.Master.AccountEmail = accountEmail;
    CopyFieldsToProviderItem(resource.Master, {}, appointment.CurrentFieldValues(), appointment.Calendar);
    PatchRecurrence(resource, {}, appointment.CurrentFieldValues());
    return resource;
}

EventAndModifications WithPendingValues(const CachedAppointment& appointment)
{
    return Patched(appointment, CreateClonedEvent(appointment), appointment.ProviderFieldValues(),
                   appointment.CurrentFieldValues());
}

EventAndModifications WithPendingValues(const CachedAppointment& appointment, EventAndModifications server)
{
    const Fields before = appointment.MapToAppointmentFieldValues(server.Master);
    const Fields after = MergeEdit(appointment.ProviderFieldValues(), appointment.CurrentFieldValues(), before);
    return Patched(appointment, std::move(server), before, after);
}

EventAndModifications AsAdditionOnto(const CachedAppointment& appointment, EventAndModifications server)
{
    // That copy is the one the addition is made on: the user's values count as changes wherever they differ from it.
    const Fields before = appointment.MapToAppointmentFieldValues(server.Master);
    return Patched(appointment, std::move(server), before, appointment.CurrentFieldValues());
}

bool IsOccurrenceOf(const CachedAppointment& series, const EventAndModifications& server,
                    DateTime originalStartDateTime)
{
    CachedCalDavAppointment copy;
    copy.AccountID = series.AccountID;
    copy.Calendar = series.Calendar;
    ICal::Event master = server.Master;
    // An excluded occurrence is a deleted one, which the callers tell apart.
    master.ExDates = {};
    copy.SetProviderItem(std::move(master));
    return std::ranges::any_of(copy.ExpandAllOccurrences(originalStartDateTime, originalStartDateTime.AddSeconds(1)),
                               [&](const AppointmentOccurence& occurrence) {
                                   return occurrence.OriginalStartDateTime == originalStartDateTime;
                               });
}

EventAndModifications WithChangedOccurrence(const CachedAppointment& series,
                                            const CachedAppointmentOccurrenceFields& occurrence)
{
    EventAndModifications resource = CreateClonedEvent(series);
    ChangeOccurrence(resource, series, occurrence, nullptr);
    return resource;
}

std::optional<EventAndModifications> WithChangedOccurrence(const CachedAppointment& series,
                                                           const CachedAppointmentOccurrenceFields& occurrence,
                                                           EventAndModifications server)
{
    const Fields received = OccurrenceFields(series, CreateClonedEvent(series), occurrence.OriginalStartDateTime);
    ChangeOccurrence(server, series, occurrence, &received);
    if (!OverrideOf(server, occurrence.OriginalStartDateTime))
        return std::nullopt;
    return server;
}

EventAndModifications WithoutOccurrence(const CachedAppointment& series, DateTime originalStartDateTime)
{
    EventAndModifications resource = CreateClonedEvent(series);
    Exclude(resource, originalStartDateTime);
    return resource;
}

std::optional<EventAndModifications> WithoutOccurrence(const CachedAppointment& series, DateTime originalStartDateTime,
                                                       EventAndModifications server)
{
    // An occurrence without an override of its own follows its series, whatever has happened to that.
    const ICal::Event* changed = OverrideOf(server, originalStartDateTime);
    if (changed && series.MapToAppointmentFieldValues(*changed) !=
                       OccurrenceFields(series, CreateClonedEvent(series), originalStartDateTime))
        return std::nullopt;
    Exclude(server, originalStartDateTime);
    return server;
}

} // namespace Brevant::EventEdits

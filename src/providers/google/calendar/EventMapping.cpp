/*
 * Translates between Google's calendar events and the cached appointment fields, in both
 * directions. ToAppointmentFields reads an event; CopyFieldsToProviderItem fills a new one and
 * CreatePatchEvent a partial update, and these two share SetSchedule, CreateReminders and the
 * colour table. The functions keep no state between calls. What the fields cannot hold, such as
 * left-out dates, e-mail reminders and the answers of guests, is taken from the `current` event
 * that the caller hands in, so it must be the event that the fields came from.
 */
#include "providers/google/calendar/EventMapping.h"

#include "common/errors/Exception.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"

#include <QSet>

namespace Brevant::Google {
namespace {

/// Quillon's category and Google's colour key, which is a number.
constexpr std::pair<int, int> googleColorMapping[] = {
    {101, 9}, {102, 1}, {103, 7}, {104, 2}, {105, 10}, {106, 5}, {107, 6}, {108, 4}, {109, 11}, {110, 3}, {111, 8},
};

bool IsPopup(const Reminder& reminder)
{
    return reminder.method.compare(QLatin1String(Reminder::METHOD_POPUP), Qt::CaseInsensitive) == 0;
}

// A missing flag counts as someone else.
bool IsSelf(const std::optional<bool>& self)
{
    return self.value_or(false);
}

// Only one of the two members is set: the bare date for an all-day time, otherwise the date with
// its time.
EventDateTime TimeOf(DateTime local, bool isAllDay)
{
    EventDateTime time;
    if (isAllDay)
        time.date = local.Date().WithKind(DateTimeKind::Local);
    else
        time.dateTime = local.WithKind(DateTimeKind::Local);
    return time;
}

// NotReplied and None have no status to send and give nothing, although GetRsvpType does read
// "needsAction" as NotReplied.
std::optional<QString> RsvpToResponseStatus(RsvpType rsvp)
{
    switch (rsvp) {
    case RsvpType::Accept: return QString(Event::RESPONSESTATUS_ACCEPTED);
    case RsvpType::Tentative: return QString(Event::RESPONSESTATUS_TENTATIVE);
    case RsvpType::Decline: return QString(Event::RESPONSESTATUS_DECLINED);
    default: return std::nullopt;
    }
}

// RuleOf is called on `RecurrenceInfo->Pattern` without a further check, so HasRuleOf and
// RecurrenceOf may only run after this has returned true.
bool IsSeries(const CachedAppointmentFields& fields)
{
    return fields.RecurrenceType == RecurrenceType::Series && fields.RecurrenceInfo && fields.RecurrenceInfo->Pattern;
}

QStringList RuleOf(const RecurrencePatternBase& pattern, bool isAllDay)
{
    return InternetCalendarRecurrenceHelper::GetRecurrenceListFromPattern(pattern, isAllDay);
}

/// Whether the fields hold the rule that the event has, so that its lines can go back as they are.
bool HasRuleOf(const CachedAppointmentFields& fields, const Event& current)
{
    // A rule is read relative to the start of its series, so once the start has moved the old
    // lines no longer count as the same rule.
    if (!current.recurrence || !current.start || fields.StartDateTime != current.start->GetDateTime())
        return false;
    const RecurrenceInfo received = GetRecurrenceInfo(current, fields.StartDateTime);
    if (fields.RecurrenceInfo == received)
        return true;
    // Two patterns can differ as objects and still write the same lines, which also counts as
    // unchanged. A pattern that cannot be written counts as changed.
    try {
        return received.Pattern && RuleOf(*fields.RecurrenceInfo->Pattern, fields.IsAllDay) ==
                                       RuleOf(*received.Pattern, current.IsAllDay());
    } catch (const std::exception&) {
        return false;
    }
}

/// The rule for the fields, followed by the dates that the service's event adds or leaves out, which no pattern holds.
/// A rule that the user has not changed is sent as the service gave it.
QStringList RecurrenceOf(const CachedAppointmentFields& fields, const Event* current)
{
    // Sending the service's own lines back spares them a round trip through a pattern, which may
    // not hold all they say.
    if (current && HasRuleOf(fields, *current))
        return *current->recurrence;
    QStringList lines = RuleOf(*fields.RecurrenceInfo->Pattern, fields.IsAllDay);
    if (current && current->recurrence) {
        // Only the date lines are carried over; the old RRULE gives way to the new one. From
        // "RRULE:FREQ=DAILY" and "EXDATE;TZID=..." just the second is kept. Matching the start of
        // the line covers both forms, with and without parameters after the name.
        for (const QString& line : *current->recurrence) {
            if (line.startsWith("EXDATE", Qt::CaseInsensitive) || line.startsWith("RDATE", Qt::CaseInsensitive))
                lines += line;
        }
    }
    return lines;
}

// Works on the three members by reference, since Event and PatchEvent both have them. For a single
// appointment `recurrence` stays untouched, and CreatePatchEvent builds on that when a series is
// turned into a single appointment.
void SetSchedule(std::optional<EventDateTime>& start, std::optional<EventDateTime>& end,
                 std::optional<QStringList>& recurrence, const CachedAppointmentFields& fields, const Event* current,
                 const Calendar* calendar)
{
    start = TimeOf(fields.StartDateTime, fields.IsAllDay);
    end = TimeOf(fields.EndDateTime, fields.IsAllDay);
    if (!IsSeries(fields))
        return;
    // The zones are set after the start and end have been filled, as TimeOf makes both anew and
    // gives them none.
    recurrence = RecurrenceOf(fields, current);
    // The service expands the rule in this zone.
    if (calendar) {
        start->timeZone = calendar->timeZone;
        end->timeZone = calendar->timeZone;
    }
}

QString Lowered(const QString& address)
{
    return address.trimmed().toLower();
}

// As a set, so that order, letter case, outer spaces and repeated entries make no difference when
// guests are compared. Persons without an address fall together into one empty entry.
QSet<QString> AddressesOf(const std::vector<MeetingPerson>& persons)
{
    QSet<QString> addresses;
    for (const MeetingPerson& person : persons)
        addresses.insert(Lowered(person.EmailAddress));
    return addresses;
}

// Leaves the organizer out, just as ToAppointmentFields does for the fields' invitees; otherwise
// HasSameInvitees would see a change in each event whose organizer is on the list. No event gives
// no invitees.
std::vector<MeetingPerson> InviteesOf(const Event* event)
{
    std::vector<MeetingPerson> invitees;
    if (event && event->attendees) {
        for (const EventAttendee& attendee : *event->attendees) {
            if (!attendee.organizer)
                invitees.push_back({attendee.displayName, attendee.email});
        }
    }
    return invitees;
}

/// The guests of `allGuests` with what the user has changed since `shown`. Who stays keeps the answer and flags that
/// the service gave.
std::vector<EventAttendee> ChangedAttendees(const std::vector<MeetingPerson>& invitees, const Event* shown,
                                            const Event* allGuests)
{
    const QSet<QString> wanted = AddressesOf(invitees);
    // Only a guest whom the user saw and took away counts as removed; one who is merely missing
    // from `shown` does not. With a and b shown, a, b and c in all, and a and d wanted, b is
    // removed and the result is a, c, d.
    const QSet<QString> removed = AddressesOf(InviteesOf(shown)) - wanted;
    std::vector<EventAttendee> attendees;
    QSet<QString> present;
    if (allGuests && allGuests->attendees) {
        for (const EventAttendee& attendee : *allGuests->attendees) {
            // The organizer stays in any case, since the invitees do not name them and their
            // absence there means nothing.
            if (attendee.organizer || !removed.contains(Lowered(attendee.email))) {
                attendees.push_back(attendee);
                present.insert(Lowered(attendee.email));
            }
        }
    }
    // Adds those who are new. Each address is noted as present at once, so a person named twice is
    // added once.
    for (const MeetingPerson& person : invitees) {
        if (!present.contains(Lowered(person.EmailAddress))) {
            attendees.push_back({.email = person.EmailAddress, .displayName = person.DisplayName});
            present.insert(Lowered(person.EmailAddress));
        }
    }
    return attendees;
}

} // namespace

// Needs a start and an end and throws a FormatException without them. Missing texts become empty
// ones, and a missing reminder, colour or answer leaves its field without a value from the event.
CachedAppointmentFields ToAppointmentFields(const Event& event, std::optional<int> calendarDefaultReminder)
{
    if (!event.start || !event.end)
        throw FormatException("The service sent an event without a start or an end.");

    CachedAppointmentFields fields;
    fields.Subject = event.summary.value_or(QString());
    fields.Location = event.location.value_or(QString());
    fields.Description = event.description.value_or(QString());
    fields.StartDateTime = event.start->GetDateTime();
    fields.EndDateTime = event.end->GetDateTime();
    fields.IsAllDay = event.IsAllDay();

    if (event.reminders) {
        // An event on the calendar's defaults does not list their minutes itself, so they come
        // from the caller. Otherwise the event's own list decides.
        fields.ReminderMinutesBeforeStart = event.reminders->useDefault
                                                ? calendarDefaultReminder
                                                : Extensions::GetPopupReminderInMinutes(event.reminders->overrides);
    }
    if (event.recurrence && !event.recurrence->isEmpty()) {
        fields.RecurrenceType = RecurrenceType::Series;
        // Reads the rule relative to the start, so StartDateTime has to be set before this.
        fields.RecurrenceInfo = GetRecurrenceInfo(event, fields.StartDateTime);
    }
    fields.AppointmentCategoryID = ConvertGoogleColorIDtoQuillonColorID(event.colorId);

    if (event.attendees) {
        // The user's answer stands in their own guest entry. Without such an entry, or with an
        // empty status, RsvpStatus keeps its initial value.
        const auto self = std::ranges::find_if(*event.attendees, [](const auto& guest) { return IsSelf(guest.self); });
        if (self != event.attendees->end() && !self->responseStatus.isEmpty())
            fields.RsvpStatus = GetRsvpType(self->responseStatus);
    }
    fields.MeetingUrl = event.hangoutLink;
    // An event without guests counts as the user's own. Once there are guests, the user is the
    // organizer only if the event says so. This decides in CreatePatchEvent whether a full change
    // or a mere answer is sent.
    fields.IsUserOrganizer = true;
    if (event.attendees && !event.attendees->empty()) {
        fields.IsMeeting = true;
        fields.IsUserOrganizer = false;
        if (event.organizer) {
            fields.IsUserOrganizer = IsSelf(event.organizer->self);
            fields.Organizer = MeetingPerson{event.organizer->displayName, event.organizer->email, RsvpType::Accept};
        }
        for (const EventAttendee& attendee : *event.attendees) {
            if (!attendee.organizer)
                fields.Invitees.push_back({attendee.displayName, attendee.email, GetRsvpType(attendee.responseStatus)});
        }
    }
    return fields;
}

// The comparison is exact. An empty or unknown status gives None, which is kept apart from
// NotReplied, the value for a guest who has been asked but has not answered.
RsvpType GetRsvpType(const QString& responseStatus)
{
    if (responseStatus == QLatin1String(Event::RESPONSESTATUS_NEEDSACTION))
        return RsvpType::NotReplied;
    if (responseStatus == QLatin1String(Event::RESPONSESTATUS_ACCEPTED))
        return RsvpType::Accept;
    if (responseStatus == QLatin1String(Event::RESPONSESTATUS_TENTATIVE))
        return RsvpType::Tentative;
    if (responseStatus == QLatin1String(Event::RESPONSESTATUS_DECLINED))
        return RsvpType::Decline;
    return RsvpType::None;
}

RecurrenceInfo GetRecurrenceInfo(const Event& event, DateTime seriesStart)
{
    const InternetCalendarRecurrenceHelper rule(event.recurrence.value_or(QStringList()));
    const bool isTimed = event.start && event.start->dateTime && !event.IsAllDay();
    // The zone matters for a timed rule, because late Monday evening in one zone is already
    // Tuesday in another. An all-day event has no time that could shift across midnight, so it
    // gets no zone.
    const std::optional<QString> ruleZone =
        isTimed && !event.start->timeZone.isEmpty() ? std::optional(event.start->timeZone) : std::nullopt;
    RecurrenceInfo info(rule.GetRecurrencePattern(seriesStart, ruleZone));
    // A rule for the 31st skips the months without one.
    auto& pattern = info.Pattern;
    if (pattern && (pattern->PatternType == RecurrencePatternType::AbsoluteMonthly ||
                    pattern->PatternType == RecurrencePatternType::AbsoluteYearly))
        pattern->OnlyExactDates = true;
    return info;
}

// "9" gives category 101. An empty or non-numeric id, or a number outside the table such as "12",
// gives none.
std::optional<int> ConvertGoogleColorIDtoQuillonColorID(const QString& colorId)
{
    bool isNumber = false;
    const int color = colorId.toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    for (const auto& [categoryID, googleColor] : googleColorMapping) {
        if (googleColor == color)
            return categoryID;
    }
    return std::nullopt;
}

// The way back: 101 gives "9". No category, or one outside the table, gives an empty string, which
// CreatePatchEvent turns into an explicit null.
QString ConvertQuillonColorIDtoGoogleColorID(std::optional<int> categoryID)
{
    if (!categoryID)
        return {};
    for (const auto& [category, googleColor] : googleColorMapping) {
        if (category == *categoryID)
            return QString::number(googleColor);
    }
    return {};
}

EventReminder CreateReminders(const Event* current, const Calendar* calendar, std::optional<int> minutes)
{
    const std::optional<Reminders> defaults = calendar ? calendar->defaultReminders : std::nullopt;
    // Two missing values are equal too: if the user wants no pop-up and the calendar has none by
    // default, the event also stays on the defaults.
    if (minutes == Extensions::GetPopupReminderInMinutes(defaults))
        return {.useDefault = true, .overrides = Reminders()};

    Reminders overrides;
    const auto add = [&](const Reminder& reminder) {
        // A reminder carried over on every save would otherwise multiply.
        if (std::ranges::find(overrides, reminder) == overrides.end())
            overrides.push_back(reminder);
    };
    // Without minutes no pop-up is added. If nothing else follows, the empty list together with
    // `useDefault = false` means no reminder at all.
    if (minutes)
        add({Reminder::METHOD_POPUP, *minutes});
    // With a calendar default of a pop-up at 10 and an e-mail at 60 minutes, choosing 30 gives a
    // pop-up at 30 and the e-mail at 60. If the event has that same e-mail reminder itself, `add`
    // lets it in once.
    if (current && current->reminders)
        std::ranges::for_each(AddNonPopupReminders(current->reminders->overrides), add);
    std::ranges::for_each(AddNonPopupReminders(defaults), add);
    return {.useDefault = false, .overrides = overrides};
}

// Returns a filtered copy in the same order and leaves its input alone; a missing list gives an
// empty one.
Reminders AddNonPopupReminders(const std::optional<Reminders>& reminders)
{
    Reminders others;
    if (reminders)
        std::ranges::copy_if(*reminders, std::back_inserter(others), std::not_fn(IsPopup));
    return others;
}

// For new events only, where no guest has an answer yet that could be lost. Updates go through
// ChangedAttendees instead.
std::vector<EventAttendee> CreateAttendees(const std::vector<MeetingPerson>& persons)
{
    std::vector<EventAttendee> attendees;
    for (const MeetingPerson& person : persons)
        attendees.push_back({.email = person.EmailAddress, .displayName = person.DisplayName, .organizer = false});
    return attendees;
}

void CopyFieldsToProviderItem(Event& target, const CachedAppointmentFields& fields, const Event* current,
                              const Calendar* calendar)
{
    SetSchedule(target.start, target.end, target.recurrence, fields, current, calendar);
    target.summary = fields.Subject;
    target.description = fields.Description;
    target.location = fields.Location;
    target.colorId = ConvertQuillonColorIDtoGoogleColorID(fields.AppointmentCategoryID);
    target.reminders = CreateReminders(current, calendar, fields.ReminderMinutesBeforeStart);
    // Without invitees the guest list is not touched, so a new event goes out without one.
    if (!fields.Invitees.empty())
        target.attendees = CreateAttendees(fields.Invitees);
}

// Only the members set here are changed at the service; what stays unset keeps its value there. A
// guest's patch therefore carries the answer alone, while the organizer's carries all editable
// fields and the guest list only if it was changed.
PatchEvent CreatePatchEvent(const QString& eventId, const CachedAppointmentFields& fields, const Event* current,
                            const Calendar* calendar, const Event* allGuests)
{
    PatchEvent patch{.id = eventId};
    if (fields.IsMeeting && !fields.IsUserOrganizer) {
        // An answer: only the user's own entry, and nothing that would change the event for the others.
        std::vector<EventAttendee> answer;
        if (current && current->attendees) {
            for (const EventAttendee& attendee : *current->attendees) {
                if (!IsSelf(attendee.self))
                    continue;
                // The address and organizer flag are copied from the user's own entry, so that
                // only the answer differs from what the service holds.
                answer.push_back({.email = attendee.email,
                                  .organizer = attendee.organizer,
                                  .responseStatus = RsvpToResponseStatus(fields.RsvpStatus).value_or(QString())});
            }
        }
        // Without an entry of the user's there is nothing to answer, and an empty list would take all guests away.
        if (!answer.empty())
            patch.attendees = answer;
        return patch;
    }

    SetSchedule(patch.start, patch.end, patch.recurrence, fields, current, calendar);
    // A patch without rule lines leaves those of the service, which would keep the series.
    if (fields.RecurrenceType == RecurrenceType::None && current && current->recurrence &&
        !current->recurrence->isEmpty())
        patch.recurrence = QStringList();
    patch.summary = fields.Subject;
    patch.description = fields.Description;
    patch.location = fields.Location;
    const QString color = ConvertQuillonColorIDtoGoogleColorID(fields.AppointmentCategoryID);
    // No category is sent as an explicit null, which takes the colour away; an unset member would
    // leave the old colour in place.
    patch.colorId = color.isEmpty() ? Null<QString>() : Nullable<QString>(color);
    patch.reminders = CreateReminders(current, calendar, fields.ReminderMinutesBeforeStart);
    // Events are read with at most 20 guests: a list rebuilt from those would uninvite the rest.
    if (!HasSameInvitees(fields, current))
        patch.attendees = ChangedAttendees(fields.Invitees, current, allGuests ? allGuests : current);
    return patch;
}

// Compares addresses alone, so a changed display name or answer is no difference. Without an
// event, the invitees are the same only if there are none. GoogleAccount asks this too, before it
// fetches the full guest list.
bool HasSameInvitees(const CachedAppointmentFields& fields, const Event* current)
{
    return AddressesOf(fields.Invitees) == AddressesOf(InviteesOf(current));
}

} // namespace Brevant::Google

#pragma once

#include "accounts/ProviderItem.h"

#include <QStringList>

// The records of the calendar interface, as it reads and writes them and as the store keeps an event.
namespace Brevant::Google {

/// "yyyy-MM-dd", read back as local midnight. A stored event may also hold a whole date-time there.
const Converter& GoogleDateConverter();

struct Reminder
{
    static constexpr auto METHOD_EMAIL = "email";
    static constexpr auto METHOD_SMS = "sms";
    static constexpr auto METHOD_POPUP = "popup";

    QString method;
    int minutes = 0;

    bool operator==(const Reminder&) const = default;

    static constexpr auto kXmlName = "Reminder";
    static void Describe(FieldList<Reminder>& field);
};

using Reminders = std::vector<Reminder>;

namespace Extensions {

/// The first reminder that pops up; none for no list.
const Reminder* GetFirstPopupReminder(const std::optional<Reminders>& reminders);
std::optional<int> GetPopupReminderInMinutes(const std::optional<Reminders>& reminders);

} // namespace Extensions

/// A start, an end or an original start: a day for an all-day event, a moment for any other.
struct EventDateTime
{
    static constexpr auto DateFormat = "yyyy-MM-dd";

    std::optional<DateTime> date;
    std::optional<DateTime> dateTime;
    /// The zone of the moment; for a series the one its rule runs in.
    QString timeZone;

    /// Local time. Throws for a value with neither a day nor a moment.
    DateTime GetDateTime() const;

    static void Describe(FieldList<EventDateTime>& field);
};

struct EventContact
{
    QString id;
    QString email;
    QString displayName;
    std::optional<bool> self;

    static void Describe(FieldList<EventContact>& field);
};

struct EventAttendee
{
    QString id;
    QString email;
    QString displayName;
    bool organizer = false;
    std::optional<bool> self;
    std::optional<bool> resource;
    std::optional<bool> optional;
    QString responseStatus;
    QString comment;
    std::optional<int> additionalGuests;

    static constexpr auto kXmlName = "EventAttendee";
    static void Describe(FieldList<EventAttendee>& field);
};

struct EventReminder
{
    /// The calendar's default reminders apply.
    bool useDefault = false;
    std::optional<Reminders> overrides;

    static void Describe(FieldList<EventReminder>& field);
};

struct EventGadget
{
    QString type;
    QString title;
    QString link;
    QString iconLink;
    int width = 0;
    int height = 0;
    QString display;

    static void Describe(FieldList<EventGadget>& field);
};

/// A single event, a series, or an occurrence of a series that has been changed or cancelled.
struct Event
{
    static constexpr auto STATUS_CONFIRMED = "confirmed";
    static constexpr auto STATUS_TENTATIVE = "tentative";
    static constexpr auto STATUS_DELETED = "cancelled";

    static constexpr auto RESPONSESTATUS_NEEDSACTION = "needsAction";
    static constexpr auto RESPONSESTATUS_DECLINED = "declined";
    static constexpr auto RESPONSESTATUS_TENTATIVE = "tentative";
    static constexpr auto RESPONSESTATUS_ACCEPTED = "accepted";

    QString kind;
    QString etag;
    QString id;
    QString status;
    QString created;
    std::optional<DateTime> updated;
    std::optional<QString> summary;
    std::optional<QString> description;
    std::optional<QString> location;
    QString colorId;
    std::optional<EventContact> creator;
    std::optional<EventContact> organizer;
    std::optional<EventDateTime> start;
    std::optional<EventDateTime> end;
    std::optional<bool> endTimeUnspecified;
    /// RRULE, EXDATE and RDATE lines of a series.
    std::optional<QStringList> recurrence;
    QString recurringEventId;
    std::optional<EventDateTime> originalStartTime;
    QString transparency;
    QString visibility;
    QString iCalUID;
    std::optional<int> sequence;
    std::optional<std::vector<EventAttendee>> attendees;
    /// The answer left guests out.
    std::optional<bool> attendeesOmitted;
    QString hangoutLink;
    std::optional<EventGadget> gadget;
    std::optional<bool> anyoneCanAddSelf;
    std::optional<bool> guestsCanInviteOthers;
    std::optional<bool> guestsCanModify;
    std::optional<bool> guestsCanSeeOtherGuests;
    std::optional<bool> privateCopy;
    std::optional<bool> locked;
    std::optional<EventReminder> reminders;

    /// A day, or a moment at midnight on both ends.
    bool IsAllDay() const;
    bool isDeleted() const { return status == QLatin1String(STATUS_DELETED); }

    static void Describe(FieldList<Event>& field);
};

/// A partial update: only what is set is sent.
struct PatchEvent
{
    /// Goes into the path.
    QString id;
    std::optional<QString> summary;
    std::optional<QString> description;
    std::optional<QString> location;
    /// Null removes the event's own colour.
    Nullable<QString> colorId;
    std::optional<EventDateTime> start;
    std::optional<EventDateTime> end;
    std::optional<QStringList> recurrence;
    std::optional<EventReminder> reminders;
    std::optional<std::vector<EventAttendee>> attendees;

    static void Describe(FieldList<PatchEvent>& field);
};

/// One page of a calendar's events, or the instances of a series. The events are read one by one, so that one that
/// does not fit spoils nothing else.
struct EventsResponse
{
    QString kind;
    QString etag;
    QString summary;
    QString description;
    QString updated;
    QString timeZone;
    QString accessRole;
    std::optional<Reminders> defaultReminders;
    QString nextPageToken;
    std::optional<std::vector<RawJson>> items;

    static void Describe(FieldList<EventsResponse>& field);
};

/// What the framework tells events apart and their versions by.
namespace EventExtensions {

QString GetID(const Event* event);
QString GetLastUpdated(const Event* event);

} // namespace EventExtensions

} // namespace Brevant::Google

template <>
struct Brevant::ProviderItemTraits<Brevant::Google::Event>
{
    static constexpr auto Name = "Event";
    static QString GetID(const Google::Event& event) { return event.id; }
    static QString GetLastUpdated(const Google::Event& event)
    {
        return Google::EventExtensions::GetLastUpdated(&event);
    }
};

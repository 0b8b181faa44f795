#pragma once

#include "accounts/calendar/AppointmentDbData.h"
#include "model/items/Contact.h"
#include "support/memory/RequestLog.h"

#include <map>
#include <stop_token>

namespace Brevant {

struct MemoryCalendar
{
    QString Id;
    QString Name;
    int CategoryID = 8;
    bool IsWritable = true;

    static void Describe(FieldList<MemoryCalendar>& field);
};

/// An appointment or series, or with `OriginalStart` one changed or cancelled occurrence.
struct MemoryEvent : IAppointmentFields
{
    QString Id;
    int Version = 0;
    QString TimeZone;
    std::optional<DateTime> OriginalStart;
    bool IsCancelled = false;
    /// The provider fails to map it.
    bool IsUnreadable = false;

    static void Describe(FieldList<MemoryEvent>& field);
};

/// An event with its changed and cancelled occurrences.
struct MemoryResource
{
    QString CalendarId;
    MemoryEvent Event;
    std::vector<MemoryEvent> Occurrences;
};

struct MemoryContact : IContact
{
    QString Id;

    static void Describe(FieldList<MemoryContact>& field);
};

template <>
struct ProviderItemTraits<MemoryCalendar>
{
    static constexpr auto Name = "Calendar";
};

template <>
struct ProviderItemTraits<MemoryEvent>
{
    static constexpr auto Name = "Event";
    static QString GetID(const MemoryEvent& event) { return event.Id; }
    static QString GetLastUpdated(const MemoryEvent& event) { return QString::number(event.Version); }
};

template <>
struct ProviderItemTraits<MemoryContact>
{
    static constexpr auto Name = "Contact";
    static QString GetID(const MemoryContact& contact) { return contact.Id; }
};

/// A calendar service without a network, for `MemoryAccount` to synchronise with. It starts with one calendar, "Home"
/// with the id "home". Any user name signs in, with any password but "wrong".
///
/// Its requests are "sign in", "list", "receive <calendar>", "contacts", "subscribe <calendar>", "subscribe account",
/// "add|update|delete <subject>" and "update|delete occurrence <yyyy-MM-dd>".
class MemoryService
{
public:
    RequestLog Requests;
    /// Of the synchronisation whose receive is being served, for an action that waits until it is cancelled.
    std::stop_token Cancellation;

    /// Change these two only while nothing synchronises.
    std::vector<MemoryCalendar> Calendars{{"home", "Home"}};
    std::vector<MemoryContact> Contacts;

    /// Adds an event, or replaces the one with its id, keeping its occurrences. Gives it back with id and version.
    MemoryEvent Put(MemoryEvent event, const QString& calendarId = "home");
    /// Files a changed or cancelled occurrence, and gives the series as it then is.
    MemoryResource PutOccurrence(const QString& seriesId, MemoryEvent occurrence);
    void Delete(const QString& id);

    std::vector<MemoryResource> Resources(const QString& calendarId = "home") const;
    /// In alphabetical order.
    QStringList Subjects(const QString& calendarId = "home") const;
    /// Grows with every change of an event.
    int Version() const;

private:
    mutable std::mutex mutex_;
    std::map<QString, MemoryResource> resources_;
    int version_ = 0;
};

/// A one-hour appointment that starts at a local time written as for `At`.
IAppointmentFields Appointment(const QString& subject, const char* start);
/// The same, repeated.
IAppointmentFields Series(const QString& subject, const char* start, RecurrencePatternBase pattern);

} // namespace Brevant

#pragma once

#include "providers/microsoft/records/Item.h"

#include <QStringList>

namespace Brevant::Microsoft {

struct DateTimeTimeZone
{
    Brevant::DateTime DateTime;
    QString TimeZone;

    /// A local time, named as one of the device's zone.
    static DateTimeTimeZone Create(bool isAllDay, Brevant::DateTime local);
    /// The service answers in UTC or in the zone that the request named, so any other zone is the device's. The date
    /// of an all-day event is the same everywhere.
    Brevant::DateTime GetLocalDateTime(bool isAllDay) const;

    static void Describe(FieldList<DateTimeTimeZone>& field);
};

struct Location
{
    QString DisplayName;

    static void Describe(FieldList<Location>& field);
};

struct ResponseStatus
{
    QString Response;

    static void Describe(FieldList<ResponseStatus>& field);
};

struct Recipient
{
    Microsoft::EmailAddress EmailAddress;

    static void Describe(FieldList<Recipient>& field);
};

struct Attendee
{
    Microsoft::EmailAddress EmailAddress;
    std::optional<ResponseStatus> Status;
    /// Required, optional or a resource.
    QString Type;

    static constexpr auto kXmlName = "Attendee";
    static void Describe(FieldList<Attendee>& field);
};

struct OnlineMeetingInfo
{
    QString JoinUrl;
    QString ConferenceId;
    QString TollNumber;

    static void Describe(FieldList<OnlineMeetingInfo>& field);
};

struct MSRecurrencePattern
{
    QString Type;
    int DayOfMonth = 0;
    QStringList DaysOfWeek;
    QString FirstDayOfWeek;
    QString Index;
    int Interval = 0;
    int Month = 0;

    static void Describe(FieldList<MSRecurrencePattern>& field);
};

struct MSRecurrenceRange
{
    QString Type;
    int NumberOfOccurrences = 0;
    QString RecurrenceTimeZone;
    std::optional<DateTime> EndDate;
    std::optional<DateTime> StartDate;

    static void Describe(FieldList<MSRecurrenceRange>& field);
};

struct MSPatternedRecurrence
{
    MSRecurrencePattern Pattern;
    MSRecurrenceRange Range;

    static void Describe(FieldList<MSPatternedRecurrence>& field);
};

/// What a client may set in an event. A member without a value is not sent, and so stays as it is.
struct EventValues
{
    std::optional<QString> Subject;
    std::optional<ItemBody> Body;
    std::optional<DateTimeTimeZone> Start;
    std::optional<DateTimeTimeZone> End;
    std::optional<int> ReminderMinutesBeforeStart;
    bool IsReminderOn = false;
    std::optional<Microsoft::Location> Location;
    bool IsAllDay = false;
    std::optional<std::vector<Attendee>> Attendees;
    std::optional<QStringList> Categories;
};

/// A single event, a series master, or an instance of a series: an exception, or an unchanged occurrence, of which the
/// service may tell no more than its times.
struct Event : Item, EventValues
{
    QString ChangeKey;
    std::optional<DateTime> CreatedDateTime;
    std::optional<DateTime> LastModifiedDateTime;
    QString BodyPreview;
    QString Importance;
    /// The user's own answer.
    std::optional<Microsoft::ResponseStatus> ResponseStatus;
    QString ShowAs;
    std::optional<bool> IsCancelled;
    bool IsOrganizer = false;
    std::optional<bool> ResponseRequested;
    QString Type;
    QString SeriesMasterId;
    std::optional<MSPatternedRecurrence> Recurrence;
    QString OriginalEndTimeZone;
    QString OriginalStartTimeZone;
    std::optional<DateTime> OriginalStart;
    std::optional<Recipient> Organizer;
    QString iCalUId;
    QString WebLink;
    std::optional<OnlineMeetingInfo> OnlineMeeting;

    /// Local times; they throw when the event has none. An occurrence is all-day when its series is.
    DateTime GetStartDateTime(bool isAllDay) const;
    DateTime GetEndDateTime(bool isAllDay) const;
    /// The start that an exception has in the unchanged series, or its own when the service does not tell.
    DateTime GetOriginalStartDateTime() const;

    static void Describe(FieldList<Event>& field);
};

struct PatchEvent : EventValues
{
    QString Id;
    /// Null makes a single event of a series.
    Nullable<MSPatternedRecurrence> Recurrence;

    static void Describe(FieldList<PatchEvent>& field);
};

} // namespace Brevant::Microsoft

template <>
struct Brevant::ProviderItemTraits<Brevant::Microsoft::Event> : Microsoft::ItemTraits
{
    static constexpr auto Name = "Event";
    static QString GetLastUpdated(const Microsoft::Event& event)
    {
        return Microsoft::LastUpdatedText(event.LastModifiedDateTime);
    }
};

#pragma once

#include "accounts/ProviderItem.h"

#include <vector>

// The records of the Graph interface, keyed as the service writes them.
namespace Brevant::Facebook {

/// The user's answer to an event. The names are also those of the event lists by answer.
enum class RSVPstatus { attending, created, maybe, interested, not_replied, declined };
QUILLON_ENUM_NAMES(RSVPstatus, attending, created, maybe, interested, not_replied, declined)

struct Profile
{
    QString id;
    QString name;

    static void Describe(FieldList<Profile>& field);
};

struct Location
{
    QString city;
    std::optional<quint32> city_id;
    QString country;
    QString country_code;
    std::optional<double> latitude;
    QString located_in;
    std::optional<double> longitude;
    QString name;
    QString region;
    std::optional<quint32> region_id;
    QString state;
    QString street;
    QString zip;

    static void Describe(FieldList<Location>& field);
};

struct Place
{
    QString id;
    QString name;
    std::optional<Facebook::Location> location;
    std::optional<double> overal_rating;

    static void Describe(FieldList<Place>& field);
};

/// One date of an event that takes place several times.
struct EventTime
{
    QString id;
    DateTime start_time;
    std::optional<DateTime> end_time;

    static void Describe(FieldList<EventTime>& field);
};

struct Event
{
    /// Not the service's: the answer under which the event was listed.
    RSVPstatus RsvpStatus = RSVPstatus::attending;
    QString id;
    QString name;
    DateTime start_time;
    std::optional<DateTime> end_time;
    QString timezone;
    std::optional<bool> is_date_only;
    QString description;
    QString location;
    DateTime updated_time;
    std::optional<Profile> owner;
    std::optional<Place> place;
    std::vector<EventTime> event_times;

    static void Describe(FieldList<Event>& field);
};

struct Paging
{
    QString previous;
    /// The full address of the next page; none on the last.
    QString next;

    static void Describe(FieldList<Paging>& field);
};

struct EventsResponse
{
    std::vector<Event> data;
    std::optional<Paging> paging;

    static void Describe(FieldList<EventsResponse>& field);
};

struct User
{
    QString id;
    QString email;

    static void Describe(FieldList<User>& field);
};

/// A friend with a birthday, as "month/day" or "month/day/year".
struct Friend
{
    qint64 uid = 0;
    QString name;
    QString birthday_date;

    static void Describe(FieldList<Friend>& field);
};

struct FriendsResponse
{
    std::vector<Friend> data;

    static void Describe(FieldList<FriendsResponse>& field);
};

struct FacebookError
{
    QString message;
    QString type;
    int code = 0;
    std::optional<int> error_subcode;

    static void Describe(FieldList<FacebookError>& field);
};

struct FacebookErrorResponse
{
    std::optional<FacebookError> error;

    static void Describe(FieldList<FacebookErrorResponse>& field);
};

} // namespace Brevant::Facebook

template <>
struct Brevant::ProviderItemTraits<Brevant::Facebook::Event>
{
    static constexpr auto Name = "Event";
    static QString GetID(const Facebook::Event& event) { return event.id; }
    /// The answer is part of the stored event, so a changed answer is a change too.
    static QString GetLastUpdated(const Facebook::Event& event)
    {
        return event.updated_time.ToIso() + ' ' + EnumName(event.RsvpStatus);
    }
};

template <>
struct Brevant::ProviderItemTraits<Brevant::Facebook::Friend>
{
    static constexpr auto Name = "Friend";
    static QString GetID(const Facebook::Friend& person) { return QString::number(person.uid); }
};

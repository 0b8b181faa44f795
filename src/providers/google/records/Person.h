#pragma once

#include "accounts/ProviderItem.h"

// The user's contacts, as the people interface lists them.
namespace Brevant::Google {

struct Source
{
    static constexpr auto SOURCE_TYPE_UNSPECIFIED = "";
    static constexpr auto ACCOUNT = "ACCOUNT";
    static constexpr auto PROFILE = "PROFILE";
    static constexpr auto DOMAIN_PROFILE = "DOMAIN_PROFILE";
    static constexpr auto CONTACT = "CONTACT";
    static constexpr auto OTHER_CONTACT = "OTHER_CONTACT";
    static constexpr auto DOMAIN_CONTACT = "DOMAIN_CONTACT";

    QString type;
    QString id;
    QString etag;
    /// As the service wrote it.
    QString updateTime;

    static constexpr auto kXmlName = "Source";
    static void Describe(FieldList<Source>& field);
};

struct PersonMetaData
{
    static constexpr auto OBJECTTYPE_PERSON = "PERSON";

    std::optional<std::vector<Source>> sources;
    /// Deleted since the sync token.
    bool deleted = false;
    QString objectType;

    static void Describe(FieldList<PersonMetaData>& field);
};

/// Of one name, birthday or address.
struct FieldMetaData
{
    bool primary = false;
    std::optional<Google::Source> source;

    static void Describe(FieldList<FieldMetaData>& field);
};

struct PersonName
{
    std::optional<FieldMetaData> metadata;
    QString displayName;
    QString givenName;
    QString familyName;
    QString unstructuredName;

    static constexpr auto kXmlName = "PersonName";
    static void Describe(FieldList<PersonName>& field);
};

/// A year of 0 is unknown.
struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;

    static void Describe(FieldList<Date>& field);
};

struct PersonBirthday
{
    std::optional<FieldMetaData> metadata;
    std::optional<Google::Date> date;
    /// The birthday as free text.
    QString Text;

    static constexpr auto kXmlName = "PersonBirthday";
    static void Describe(FieldList<PersonBirthday>& field);
};

struct PersonEmailAddress
{
    std::optional<FieldMetaData> metadata;
    QString value;
    QString type;
    QString formattedType;
    QString displayName;

    static constexpr auto kXmlName = "PersonEmailAddress";
    static void Describe(FieldList<PersonEmailAddress>& field);
};

struct Person
{
    QString resourceName;
    QString etag;
    std::optional<PersonMetaData> metadata;
    std::optional<std::vector<PersonName>> names;
    std::optional<std::vector<PersonBirthday>> birthdays;
    std::optional<std::vector<PersonEmailAddress>> emailAddresses;

    static void Describe(FieldList<Person>& field);
};

struct ConnectionsResponse
{
    std::optional<std::vector<Person>> connections;
    QString nextPageToken;
    QString nextSyncToken;
    int totalPeople = 0;
    int totalItems = 0;

    static void Describe(FieldList<ConnectionsResponse>& field);
};

/// What Quillon reads of a person: each is none when the person or that part is missing. Only entries marked primary
/// count.
namespace PersonExtensions {

/// Of the person's entry among the contacts.
QString GetID(const Person* person);
QString GetLastUpdated(const Person* person);
QString GetDisplayName(const Person* person);
QString GetEMail(const Person* person);
bool HasEMail(const Person* person);
/// Only a date with a month and a day.
std::optional<Date> GetBirthDay(const Person* person);
bool HasBirthDay(const Person* person);

} // namespace PersonExtensions

} // namespace Brevant::Google

template <>
struct Brevant::ProviderItemTraits<Brevant::Google::Person>
{
    static constexpr auto Name = "Person";
    static QString GetID(const Google::Person& person) { return Google::PersonExtensions::GetID(&person); }
    static QString GetLastUpdated(const Google::Person& person)
    {
        return Google::PersonExtensions::GetLastUpdated(&person);
    }
};

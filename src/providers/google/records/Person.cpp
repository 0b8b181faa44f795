#include "providers/google/records/Person.h"

namespace Brevant::Google {
namespace {

const Source* ContactSource(const Person* person)
{
    if (!person || !person->metadata || !person->metadata->sources)
        return nullptr;
    const auto& sources = *person->metadata->sources;
    const auto contact = std::ranges::find(sources, QString(Source::CONTACT), &Source::type);
    return contact == sources.end() ? nullptr : &*contact;
}

template <class Entry>
const Entry* Primary(const std::optional<std::vector<Entry>>& entries)
{
    if (!entries)
        return nullptr;
    const auto primary =
        std::ranges::find_if(*entries, [](const Entry& entry) { return entry.metadata && entry.metadata->primary; });
    return primary == entries->end() ? nullptr : &*primary;
}

} // namespace

void Source::Describe(FieldList<Source>& field)
{
    field("type", &Source::type).OmitEmpty();
    field("id", &Source::id).OmitEmpty();
    field("etag", &Source::etag).OmitEmpty();
    field("updateTime", &Source::updateTime).OmitEmpty();
}

void PersonMetaData::Describe(FieldList<PersonMetaData>& field)
{
    field("sources", &PersonMetaData::sources).Items("Source");
    field("deleted", &PersonMetaData::deleted);
    field("objectType", &PersonMetaData::objectType).OmitEmpty();
}

void FieldMetaData::Describe(FieldList<FieldMetaData>& field)
{
    field("primary", &FieldMetaData::primary);
    field("source", &FieldMetaData::source);
}

void PersonName::Describe(FieldList<PersonName>& field)
{
    field("metadata", &PersonName::metadata);
    field("displayName", &PersonName::displayName).OmitEmpty();
    field("givenName", &PersonName::givenName).OmitEmpty();
    field("familyName", &PersonName::familyName).OmitEmpty();
    field("unstructuredName", &PersonName::unstructuredName).OmitEmpty();
}

void Date::Describe(FieldList<Date>& field)
{
    field("year", &Date::year);
    field("month", &Date::month);
    field("day", &Date::day);
}

void PersonBirthday::Describe(FieldList<PersonBirthday>& field)
{
    field("metadata", &PersonBirthday::metadata);
    field("date", &PersonBirthday::date);
    field("text", &PersonBirthday::Text).OmitEmpty();
}

void PersonEmailAddress::Describe(FieldList<PersonEmailAddress>& field)
{
    field("metadata", &PersonEmailAddress::metadata);
    field("value", &PersonEmailAddress::value).OmitEmpty();
    field("type", &PersonEmailAddress::type).OmitEmpty();
    field("formattedType", &PersonEmailAddress::formattedType).OmitEmpty();
    field("displayName", &PersonEmailAddress::displayName).OmitEmpty();
}

void Person::Describe(FieldList<Person>& field)
{
    field("resourceName", &Person::resourceName).OmitEmpty();
    field("etag", &Person::etag).OmitEmpty();
    field("metadata", &Person::metadata);
    field("names", &Person::names).Items("PersonName");
    field("birthdays", &Person::birthdays).Items("PersonBirthday");
    field("emailAddresses", &Person::emailAddresses).Items("PersonEmailAddress");
}

void ConnectionsResponse::Describe(FieldList<ConnectionsResponse>& field)
{
    field("connections", &ConnectionsResponse::connections);
    field("nextPageToken", &ConnectionsResponse::nextPageToken);
    field("nextSyncToken", &ConnectionsResponse::nextSyncToken);
    field("totalPeople", &ConnectionsResponse::totalPeople);
    field("totalItems", &ConnectionsResponse::totalItems);
}

QString PersonExtensions::GetID(const Person* person)
{
    const Source* source = ContactSource(person);
    return source ? source->id : QString();
}

QString PersonExtensions::GetLastUpdated(const Person* person)
{
    const Source* source = ContactSource(person);
    return source ? source->updateTime : QString();
}

QString PersonExtensions::GetDisplayName(const Person* person)
{
    const PersonName* name = person ? Primary(person->names) : nullptr;
    return name ? name->displayName : QString();
}

QString PersonExtensions::GetEMail(const Person* person)
{
    const PersonEmailAddress* address = person ? Primary(person->emailAddresses) : nullptr;
    return address ? address->value : QString();
}

bool PersonExtensions::HasEMail(const Person* person)
{
    return !GetEMail(person).isEmpty();
}

std::optional<Date> PersonExtensions::GetBirthDay(const Person* person)
{
    const PersonBirthday* birthday = person ? Primary(person->birthdays) : nullptr;
    if (!birthday || !birthday->date || birthday->date->month < 1 || birthday->date->day < 1)
        return std::nullopt;
    return birthday->date;
}

bool PersonExtensions::HasBirthDay(const Person* person)
{
    return GetBirthDay(person).has_value();
}

} // namespace Brevant::Google

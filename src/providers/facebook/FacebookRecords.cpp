/*
 * Ties the JSON keys of the Facebook records to their members, with one Describe function for each
 * record. The records nest: an EventsResponse holds events and a Paging, an Event holds its owner,
 * place and dates, and a Place holds a Location. Members that are optional can tell a missing
 * value from a zero or an empty one. The keys are literal text, so renaming a member does not
 * change its key.
 */
#include "providers/facebook/FacebookRecords.h"

namespace Brevant::Facebook {

void Profile::Describe(FieldList<Profile>& field)
{
    field("id", &Profile::id).OmitEmpty();
    field("name", &Profile::name).OmitEmpty();
}

void Location::Describe(FieldList<Location>& field)
{
    field("city", &Location::city).OmitEmpty();
    field("city_id", &Location::city_id);
    field("country", &Location::country).OmitEmpty();
    field("country_code", &Location::country_code).OmitEmpty();
    field("latitude", &Location::latitude);
    field("located_in", &Location::located_in).OmitEmpty();
    field("longitude", &Location::longitude);
    field("name", &Location::name).OmitEmpty();
    field("region", &Location::region).OmitEmpty();
    field("region_id", &Location::region_id);
    field("state", &Location::state).OmitEmpty();
    field("street", &Location::street).OmitEmpty();
    field("zip", &Location::zip).OmitEmpty();
}

void Place::Describe(FieldList<Place>& field)
{
    field("id", &Place::id).OmitEmpty();
    field("name", &Place::name).OmitEmpty();
    field("location", &Place::location);
    field("overal_rating", &Place::overal_rating);
}

// An end may be missing here as in the event itself;
// CachedFacebookAppointment::DefaultDurationHours is meant for both.
void EventTime::Describe(FieldList<EventTime>& field)
{
    field("id", &EventTime::id).OmitEmpty();
    field("start_time", &EventTime::start_time);
    field("end_time", &EventTime::end_time);
}

void Event::Describe(FieldList<Event>& field)
{
    // The service does not send this one: GetEvents sets it after reading. It is listed here so
    // that the answer is kept with the stored event.
    field("RsvpStatus", &Event::RsvpStatus);
    field("id", &Event::id).OmitEmpty();
    field("name", &Event::name).OmitEmpty();
    field("start_time", &Event::start_time);
    field("end_time", &Event::end_time);
    field("timezone", &Event::timezone).OmitEmpty();
    // GetEvents does not request this field, nor description, location or owner, so they stay
    // empty in the events it reads.
    field("is_date_only", &Event::is_date_only);
    field("description", &Event::description).OmitEmpty();
    field("location", &Event::location).OmitEmpty();
    field("updated_time", &Event::updated_time);
    field("owner", &Event::owner);
    field("place", &Event::place);
    field("event_times", &Event::event_times).Items("EventTime").OmitEmpty();
}

void Paging::Describe(FieldList<Paging>& field)
{
    field("previous", &Paging::previous).OmitEmpty();
    // GetEvents goes on reading as long as this is not empty; it does not use the previous link.
    field("next", &Paging::next).OmitEmpty();
}

void EventsResponse::Describe(FieldList<EventsResponse>& field)
{
    field("data", &EventsResponse::data);
    field("paging", &EventsResponse::paging);
}

void User::Describe(FieldList<User>& field)
{
    field("id", &User::id);
    field("email", &User::email);
}

void Friend::Describe(FieldList<Friend>& field)
{
    field("uid", &Friend::uid);
    field("name", &Friend::name).OmitEmpty();
    // Kept as the text that came; ToContact splits it at the slashes.
    field("birthday_date", &Friend::birthday_date).OmitEmpty();
}

void FriendsResponse::Describe(FieldList<FriendsResponse>& field)
{
    field("data", &FriendsResponse::data);
}

void FacebookError::Describe(FieldList<FacebookError>& field)
{
    field("message", &FacebookError::message);
    field("type", &FacebookError::type);
    field("code", &FacebookError::code);
    field("error_subcode", &FacebookError::error_subcode);
}

void FacebookErrorResponse::Describe(FieldList<FacebookErrorResponse>& field)
{
    // Optional, so that a reply without an error object can be told apart; the API class then
    // returns an empty text for it.
    field("error", &FacebookErrorResponse::error);
}

} // namespace Brevant::Facebook

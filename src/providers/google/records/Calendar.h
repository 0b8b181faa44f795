#pragma once

#include "providers/google/records/Event.h"

namespace Brevant::Google {

/// An entry of the user's calendar list, and the body that adds one to it.
struct Calendar
{
    QString kind;
    QString etag;
    QString id;
    QString summary;
    QString description;
    /// An IANA zone.
    QString timeZone;
    QString colorId;
    QString backgroundColor;
    QString foregroundColor;
    bool selected = false;
    QString accessRole;
    std::optional<Reminders> defaultReminders;
    bool primary = false;
    bool deleted = false;

    static void Describe(FieldList<Calendar>& field)
    {
        field("kind", &Calendar::kind).OmitEmpty();
        field("etag", &Calendar::etag).OmitEmpty();
        field("id", &Calendar::id).OmitEmpty();
        field("summary", &Calendar::summary).OmitEmpty();
        field("description", &Calendar::description).OmitEmpty();
        field("timeZone", &Calendar::timeZone).OmitEmpty();
        field("colorId", &Calendar::colorId).OmitEmpty();
        field("backgroundColor", &Calendar::backgroundColor).OmitEmpty();
        field("foregroundColor", &Calendar::foregroundColor).OmitEmpty();
        field("selected", &Calendar::selected);
        field("accessRole", &Calendar::accessRole).OmitEmpty();
        field("defaultReminders", &Calendar::defaultReminders).Items("Reminder");
        field("primary", &Calendar::primary);
        field("deleted", &Calendar::deleted);
    }
};

struct CalendarsResponse
{
    QString kind;
    QString etag;
    std::vector<Calendar> items;
    /// Empty on the last page.
    QString nextPageToken;

    static void Describe(FieldList<CalendarsResponse>& field)
    {
        field("kind", &CalendarsResponse::kind);
        field("etag", &CalendarsResponse::etag);
        field("items", &CalendarsResponse::items);
        field("nextPageToken", &CalendarsResponse::nextPageToken);
    }
};

/// Who is signed in.
struct User
{
    QString id;
    QString email;

    static void Describe(FieldList<User>& field)
    {
        field("id", &User::id);
        field("email", &User::email);
    }
};

} // namespace Brevant::Google

template <>
struct Brevant::ProviderItemTraits<Brevant::Google::Calendar>
{
    static constexpr auto Name = "Calendar";
};

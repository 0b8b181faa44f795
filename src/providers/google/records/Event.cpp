#include "providers/google/records/Event.h"

#include "common/errors/Exception.h"
#include "common/time/DateTimeExtensions.h"

namespace Brevant::Google {
namespace {

class GoogleDate final : public Converter
{
    QString Write(const void* value) const override
    {
        return static_cast<const DateTime*>(value)->ToString(QString(EventDateTime::DateFormat));
    }

    bool Read(const QString& text, QLatin1String token, void* value) const override
    {
        if (token == QLatin1String("Null") || text.isEmpty())
            return false;
        if (token != QLatin1String("String"))
            throw FormatException("DateConverter unexpected token parsing date. Expected string, got " + token + '.');
        auto date = DateTime::TryParseExact(text, QString(EventDateTime::DateFormat));
        if (!date) {
            // An event stored long ago may hold the day as a whole time.
            date = DateTime::TryParseIso(text);
            if (date && date->Kind() == DateTimeKind::Utc)
                date = date->ToLocalTime();
        }
        if (!date)
            throw FormatException("DateConverter, illegal date " + text);
        *static_cast<DateTime*>(value) = date->WithKind(DateTimeKind::Local);
        return true;
    }
};

bool IsMidnight(const std::optional<EventDateTime>& time)
{
    return time && time->dateTime && time->GetDateTime().TimeOfDay() == TimeSpan();
}

} // namespace

const Converter& GoogleDateConverter()
{
    static const GoogleDate converter;
    return converter;
}

void Reminder::Describe(FieldList<Reminder>& field)
{
    field("method", &Reminder::method).OmitEmpty();
    field("minutes", &Reminder::minutes);
}

const Reminder* Extensions::GetFirstPopupReminder(const std::optional<Reminders>& reminders)
{
    if (!reminders)
        return nullptr;
    const auto popup = std::ranges::find_if(*reminders, [](const Reminder& reminder) {
        return reminder.method.compare(QLatin1String(Reminder::METHOD_POPUP), Qt::CaseInsensitive) == 0;
    });
    return popup == reminders->end() ? nullptr : &*popup;
}

std::optional<int> Extensions::GetPopupReminderInMinutes(const std::optional<Reminders>& reminders)
{
    const Reminder* popup = GetFirstPopupReminder(reminders);
    return popup ? std::optional(popup->minutes) : std::nullopt;
}

DateTime EventDateTime::GetDateTime() const
{
    if (dateTime)
        return dateTime->Kind() == DateTimeKind::Utc ? dateTime->ToLocalTime()
                                                     : dateTime->WithKind(DateTimeKind::Local);
    if (date)
        return *date;
    throw FormatException("The service sent an event time without a date or a time.");
}

void EventDateTime::Describe(FieldList<EventDateTime>& field)
{
    field("date", &EventDateTime::date).With(GoogleDateConverter()).KeepNull();
    field("dateTime", &EventDateTime::dateTime).KeepNull();
    field("timeZone", &EventDateTime::timeZone).OmitEmpty();
}

void EventContact::Describe(FieldList<EventContact>& field)
{
    field("id", &EventContact::id).OmitEmpty();
    field("email", &EventContact::email).OmitEmpty();
    field("displayName", &EventContact::displayName).OmitEmpty();
    field("self", &EventContact::self);
}

void EventAttendee::Describe(FieldList<EventAttendee>& field)
{
    field("id", &EventAttendee::id).OmitEmpty();
    field("email", &EventAttendee::email).OmitEmpty();
    field("displayName", &EventAttendee::displayName).OmitEmpty();
    field("organizer", &EventAttendee::organizer);
    field("self", &EventAttendee::self);
    field("resource", &EventAttendee::resource);
    field("optional", &EventAttendee::optional);
    field("responseStatus", &EventAttendee::responseStatus).OmitEmpty();
    field("comment", &EventAttendee::comment).OmitEmpty();
    field("additionalGuests", &EventAttendee::additionalGuests);
}

void EventReminder::Describe(FieldList<EventReminder>& field)
{
    field("useDefault", &EventReminder::useDefault);
    field("overrides", &EventReminder::overrides).Items("Reminder");
}

void EventGadget::Describe(FieldList<EventGadget>& field)
{
    field("type", &EventGadget::type).OmitEmpty();
    field("title", &EventGadget::title).OmitEmpty();
    field("link", &EventGadget::link).OmitEmpty();
    field("iconLink", &EventGadget::iconLink).OmitEmpty();
    field("width", &EventGadget::width);
    field("height", &EventGadget::height);
    field("display", &EventGadget::display).OmitEmpty();
}

bool Event::IsAllDay() const
{
    // Compared on the device's clock, so that a moment given in UTC is taken where the user is.
    return (start && start->date) || (IsMidnight(start) && IsMidnight(end));
}

void Event::Describe(FieldList<Event>& field)
{
    field("kind", &Event::kind).OmitEmpty();
    field("etag", &Event::etag).OmitEmpty();
    field("id", &Event::id).OmitEmpty();
    field("status", &Event::status).OmitEmpty();
    field("created", &Event::created).OmitEmpty();
    field("updated", &Event::updated);
    field("summary", &Event::summary);
    field("description", &Event::description);
    field("location", &Event::location);
    field("colorId", &Event::colorId).OmitEmpty();
    field("creator", &Event::creator);
    field("organizer", &Event::organizer);
    field("start", &Event::start);
    field("end", &Event::end);
    field("endTimeUnspecified", &Event::endTimeUnspecified);
    field("recurrence", &Event::recurrence).Items("string");
    field("recurringEventId", &Event::recurringEventId).OmitEmpty();
    field("originalStartTime", &Event::originalStartTime);
    field("transparency", &Event::transparency).OmitEmpty();
    field("visibility", &Event::visibility).OmitEmpty();
    field("iCalUID", &Event::iCalUID).OmitEmpty();
    field("sequence", &Event::sequence);
    field("attendees", &Event::attendees).Items("EventAttendee");
    field("attendeesOmitted", &Event::attendeesOmitted);
    field("hangoutLink", &Event::hangoutLink).OmitEmpty();
    field("gadget", &Event::gadget);
    field("anyoneCanAddSelf", &Event::anyoneCanAddSelf);
    field("guestsCanInviteOthers", &Event::guestsCanInviteOthers);
    field("guestsCanModify", &Event::guestsCanModify);
    field("guestsCanSeeOtherGuests", &Event::guestsCanSeeOtherGuests);
    field("privateCopy", &Event::privateCopy);
    field("locked", &Event::locked);
    field("reminders", &Event::reminders);
}

void PatchEvent::Describe(FieldList<PatchEvent>& field)
{
    field("summary", &PatchEvent::summary);
    field("description", &PatchEvent::description);
    field("location", &PatchEvent::location);
    field("colorId", &PatchEvent::colorId);
    field("start", &PatchEvent::start);
    field("end", &PatchEvent::end);
    field("recurrence", &PatchEvent::recurrence);
    field("reminders", &PatchEvent::reminders);
    field("attendees", &PatchEvent::attendees);
}

void EventsResponse::Describe(FieldList<EventsResponse>& field)
{
    field("kind", &EventsResponse::kind);
    field("etag", &EventsResponse::etag);
    field("summary", &EventsResponse::summary);
    field("description", &EventsResponse::description);
    field("updated", &EventsResponse::updated);
    field("timeZone", &EventsResponse::timeZone);
    field("accessRole", &EventsResponse::accessRole);
    field("defaultReminders", &EventsResponse::defaultReminders);
    field("nextPageToken", &EventsResponse::nextPageToken);
    field("items", &EventsResponse::items);
}

QString EventExtensions::GetID(const Event* event)
{
    return event ? event->id : QString();
}

QString EventExtensions::GetLastUpdated(const Event* event)
{
    return event && event->updated ? ToRfc3339String(*event->updated) : QString();
}

} // namespace Brevant::Google

#include "providers/microsoft/calendar/EventSender.h"

#include "providers/microsoft/calendar/EventMapping.h"

namespace Brevant::Microsoft {
namespace {

struct ResponseToEvent
{
    /// Whether the organiser is told.
    bool SendResponse = false;

    static void Describe(FieldList<ResponseToEvent>& field) { field("SendResponse", &ResponseToEvent::SendResponse); }
};

QString PathOf(const QString& eventId)
{
    return "/me/events/" + MicrosoftApi::EscapeId(eventId);
}

/// Null for what is no answer.
const char* ActionFor(RsvpType rsvpType)
{
    switch (rsvpType) {
    case RsvpType::Tentative: return "tentativelyaccept";
    case RsvpType::Accept: return "accept";
    case RsvpType::Decline: return "decline";
    default: return nullptr;
    }
}

bool IsRescheduled(const CachedAppointment& series)
{
    const CachedAppointmentFields& edited = series.CurrentFieldValues();
    const CachedAppointmentFields& received = series.ProviderFieldValues();
    return edited.StartDateTime != received.StartDateTime || edited.RecurrenceInfo != received.RecurrenceInfo;
}

} // namespace

EventSender::EventSender(MicrosoftApi api, CachedAppointment& appointment)
    : api_(std::move(api)),
      dialect_(api_.Dialect()),
      appointment_(static_cast<CachedMicrosoftAppointment&>(appointment))
{
}

Event EventSender::Add()
{
    const QString calendar = MicrosoftApi::EscapeId(appointment_.Calendar.ProviderCalendarID);
    return api_.Send<Event>(HttpMethod::Post, "/me/calendars/" + calendar + "/events",
                            CreateNewProviderItem(dialect_, appointment_.CurrentFieldValues()));
}

Event EventSender::Update()
{
    if (appointment_.IsInvitation())
        return Answer();

    // Edits of occurrences that wait behind this one belong to the new schedule, whose instances have yet to come.
    if (!appointment_.ToBeModifiedOrDeletedOccurences.empty() && IsRescheduled(appointment_))
        appointment_.ClearOccurrences();
    return Patch(appointment_.Event().Id, appointment_.CurrentFieldValues(), appointment_.Event());
}

Event EventSender::Answer()
{
    Event event = appointment_.Event();
    const RsvpType answer = appointment_.CurrentFieldValues().RsvpStatus;
    RespondToEvent(event, answer);
    if (answer != RsvpType::Decline)
        return api_.GetData<Event>(PathOf(event.Id), MicrosoftApi::GetTimeZoneRequestHeaders());

    // The service removes a declined meeting, so there is nothing left to read.
    if (event.ResponseStatus)
        event.ResponseStatus->Response = dialect_.Spell("Declined");
    return event;
}

void EventSender::Delete()
{
    DeleteEvent(appointment_.Event().Id);
}

void EventSender::UpdateOccurrence(const CachedAppointmentOccurrenceFields& edit)
{
    const auto instance = FindInstance(edit);
    if (!instance)
        return;
    if (appointment_.IsInvitation())
        RespondToEvent(*instance, edit.RsvpStatus);
    else
        Patch(instance->Id, edit, dialect_.Is(instance->Type, "Exception") ? *instance : appointment_.Event());
}

void EventSender::DeleteOccurrence(const CachedAppointmentOccurrenceFields& edit)
{
    if (const auto instance = FindInstance(edit)) {
        DeleteEvent(instance->Id);
        appointment_.RemoveOccurrence(instance->Id);
    }
}

std::optional<Event> EventSender::FindInstance(const CachedAppointmentOccurrenceFields& edit) const
{
    if (!appointment_.HasOccurrences())
        throw InvalidOperationException("The change to one occurrence waits until its series has been received.");
    return appointment_.GetEventInstance(edit.OriginalStartDateTime);
}

void EventSender::RespondToEvent(const Event& event, RsvpType rsvpType) const
{
    if (const char* action = ActionFor(rsvpType)) {
        api_.Send<void>(HttpMethod::Post, PathOf(event.Id) + '/' + action,
                        ResponseToEvent{event.ResponseRequested.value_or(true)});
    }
}

Event EventSender::Patch(const QString& id, const CachedAppointmentFields& fields, const Event& shown) const
{
    return api_.Send<Event>(HttpMethod::Patch, PathOf(id), CreatePatchEvent(dialect_, id, fields, shown));
}

void EventSender::DeleteEvent(const QString& id) const
{
    IgnoreNotFound([&] { api_.DeleteData(PathOf(id)); });
}

} // namespace Brevant::Microsoft

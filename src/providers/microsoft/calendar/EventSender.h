#pragma once

#include "providers/microsoft/calendar/CachedMicrosoftAppointment.h"
#include "providers/microsoft/rest/MicrosoftApi.h"

namespace Brevant::Microsoft {

/// Tells the service of the user's changes to one appointment. Of an invitation only the answer is sent.
class EventSender
{
public:
    EventSender(MicrosoftApi api, CachedAppointment& appointment);

    /// These two return the event as the service now holds it.
    Event Add();
    Event Update();
    void Delete();
    void UpdateOccurrence(const CachedAppointmentOccurrenceFields& edit);
    void DeleteOccurrence(const CachedAppointmentOccurrenceFields& edit);

private:
    Event Answer();
    /// None for an occurrence that the series no longer has.
    std::optional<Event> FindInstance(const CachedAppointmentOccurrenceFields& edit) const;
    void RespondToEvent(const Event& event, RsvpType rsvpType) const;
    Event Patch(const QString& id, const CachedAppointmentFields& fields, const Event& shown) const;
    void DeleteEvent(const QString& id) const;

    const MicrosoftApi api_;
    const Dialect& dialect_;
    CachedMicrosoftAppointment& appointment_;
};

} // namespace Brevant::Microsoft

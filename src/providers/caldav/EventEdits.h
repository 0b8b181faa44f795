#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "dav/CalDavServerCalendar.h"

/// The resource to send for each kind of edit. Quillon's fields say less than an event can, so only what the user has
/// changed is written, and all else stays as the server gave it.
namespace Brevant::EventEdits {

Dav::EventAndModifications NewResource(const CachedAppointment& appointment, const QString& accountEmail);
/// Of an invitation only the user's answer is taken.
Dav::EventAndModifications WithPendingValues(const CachedAppointment& appointment);
Dav::EventAndModifications WithChangedOccurrence(const CachedAppointment& series,
                                                 const CachedAppointmentOccurrenceFields& occurrence);
Dav::EventAndModifications WithoutOccurrence(const CachedAppointment& series, DateTime originalStartDateTime);

// The same edits made again on the server's copy, which has changed since the one that the appointment holds was
// received. Only what the user has changed, the fields in which the edit differs from that copy, is written onto it.

Dav::EventAndModifications WithPendingValues(const CachedAppointment& appointment, Dav::EventAndModifications server);
/// The edit of an addition whose answer was lost, made on what the server holds at its address by now.
Dav::EventAndModifications AsAdditionOnto(const CachedAppointment& appointment, Dav::EventAndModifications server);
/// Whether the server's series still has an occurrence with that original start, as the series here expands it; a
/// cancelled one counts. One that has moved to another time of day elsewhere no longer has it.
bool IsOccurrenceOf(const CachedAppointment& series, const Dav::EventAndModifications& server,
                    DateTime originalStartDateTime);
/// None when the server has deleted the occurrence meanwhile.
std::optional<Dav::EventAndModifications> WithChangedOccurrence(const CachedAppointment& series,
                                                                const CachedAppointmentOccurrenceFields& occurrence,
                                                                Dav::EventAndModifications server);
/// None when the server has changed the occurrence meanwhile.
std::optional<Dav::EventAndModifications>
WithoutOccurrence(const CachedAppointment& series, DateTime originalStartDateTime, Dav::EventAndModifications server);

} // namespace Brevant::EventEdits

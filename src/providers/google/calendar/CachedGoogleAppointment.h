#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "providers/google/records/Calendar.h"

namespace Brevant::Google {

/// A Google event as an appointment. The service reports each changed or cancelled occurrence of a series as an event
/// of its own, which the series keeps among its `ModifiedOrDeletedOccurences`.
class CachedGoogleAppointment final : public CachedAppointment
{
public:
    const Google::Event& Event() const { return ProviderItem().As<Google::Event>(); }
    /// The calendar's entry in the user's list; null when it is not stored.
    const Google::Calendar* CalendarRecord() const;

    /// Files the occurrence in place of the one with its id.
    void UpdateModifiedOrDeletedOccurrences(const Brevant::ProviderItem& occurrence);

    /// The event that adding the appointment sends.
    Google::Event CreateNewProviderItem() const;
    /// The update for the pending edit. `allGuests` is the provider item with the guests that the service left out.
    Google::PatchEvent CreatePatchEvent(const Google::Event* allGuests = nullptr) const;

    CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const override;
    std::vector<ModifiedAppointmentOccurence> GetModifiedOccurrences() const override;
    std::vector<DateTime> GetDeletedOccurrences() const override;

private:
    /// The start that a changed occurrence replaces. It follows the series to another time of day, also before that
    /// is sent.
    DateTime OriginalStartOf(const Google::Event& occurrence) const;

    QString StartTimeZoneId() const override;
    Brevant::ProviderItem Anonymise(const Brevant::ProviderItem& item, bool isOccurrence) const override;
};

} // namespace Brevant::Google

#pragma once

#include "accounts/ProviderItem.h"
#include "formats/feed/VCalendar.h"

namespace Brevant {

/// An event block as it is stored.
struct FeedEvent : ICal::VEvent
{
    /// Feeds have no change marker that can be trusted, so this is a hash of the event and its changed occurrences.
    QString Digest = {};

    /// The UID; with the RECURRENCE-ID for an occurrence; and a hash of the content for an event that has no UID.
    QString GetID() const;

    static void Describe(FieldList<FeedEvent>& field)
    {
        VEvent::Describe(field);
        field("Digest", &FeedEvent::Digest).OmitEmpty();
    }
};

/// One appointment of a feed: an event, or a series with its changed and cancelled occurrences.
struct FeedAppointment
{
    FeedEvent Event;
    std::vector<FeedEvent> Occurrences = {};
};

/// Gathers a feed's blocks into appointments, in the feed's order. Cancelled ones are left out, and of blocks with one
/// id the last counts. An occurrence whose series is not in the feed is an appointment by itself.
std::vector<FeedAppointment> GatherAppointments(std::vector<ICal::VEvent> blocks);

template <>
struct ProviderItemTraits<FeedEvent>
{
    static constexpr auto Name = FeedEvent::kXmlName;
    static QString GetID(const FeedEvent& event) { return event.GetID(); }
    static QString GetLastUpdated(const FeedEvent& event) { return event.Digest; }
};

template <>
struct ProviderItemTraits<ICal::VCalendar>
{
    static constexpr auto Name = ICal::VCalendar::kXmlName;
};

} // namespace Brevant

#pragma once

#include "accounts/ProviderItem.h"
#include "formats/feed/VCalendar.h"

namespace Brevant {

/// The UID; with the RECURRENCE-ID for an occurrence; and a hash of the content for an event that has no UID.
QString GetFeedEventID(const ICal::VEvent& event);

/// An event block as it is stored.
struct FeedEvent : ICal::VEvent
{
    /// See `FeedAppointment::Digest`.
    QString Digest = {};

    static void Describe(FieldList<FeedEvent>& field)
    {
        VEvent::Describe(field);
        field("Digest", &FeedEvent::Digest).OmitEmpty();
    }
};

/// The blocks of a feed that make one appointment: an event, or a series with its changed and cancelled occurrences.
struct FeedAppointment
{
    const ICal::VEvent* Event = nullptr;
    std::vector<const ICal::VEvent*> Occurrences;

    /// A hash of all that is shown of it. Feeds have no change marker that can be trusted.
    QString Digest() const;
};

/// The `Digest` of each, worked out on several threads for a large feed.
std::vector<QString> DigestsOf(const std::vector<FeedAppointment>& appointments);

/// Gathers a feed's blocks into appointments, in the feed's order. Cancelled ones and those that exclude their own
/// start are left out, and of blocks with one id the one of the highest SEQUENCE counts, the last of them among equals.
/// An occurrence whose series is not in the feed is an appointment by itself.
std::vector<FeedAppointment> GatherAppointments(const std::vector<ICal::VEvent>& blocks);

template <>
struct ProviderItemTraits<FeedEvent>
{
    static constexpr auto Name = FeedEvent::kXmlName;
    static QString GetID(const FeedEvent& event) { return GetFeedEventID(event); }
    static QString GetLastUpdated(const FeedEvent& event) { return event.Digest; }
};

template <>
struct ProviderItemTraits<ICal::VCalendar>
{
    static constexpr auto Name = ICal::VCalendar::kXmlName;
};

} // namespace Brevant

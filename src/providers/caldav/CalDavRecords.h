#pragma once

#include "accounts/ProviderItem.h"
#include "dav/CalDavServerCalendar.h"
#include "formats/vcard/VCard.h"

namespace Brevant {

template <>
struct ProviderItemTraits<Dav::CalendarProperties>
{
    static constexpr auto Name = Dav::CalendarProperties::kXmlName;
};

template <>
struct ProviderItemTraits<ICal::Event>
{
    static constexpr auto Name = ICal::Event::kXmlName;
    static QString GetID(const ICal::Event& event) { return Dav::ResourcePath(event.HRef); }
    /// The entity tag, so that a calendar without sync tokens is compared without reading its stored events.
    static QString GetLastUpdated(const ICal::Event& event) { return event.ETag; }
};

template <>
struct ProviderItemTraits<VCard>
{
    static constexpr auto Name = VCard::kXmlName;
    static QString GetID(const VCard& card) { return Dav::ResourcePath(card.HRef); }
};

} // namespace Brevant

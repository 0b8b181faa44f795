#pragma once

#include "accounts/calendar/CachedAppointment.h"

namespace Brevant {

/// An event of a feed as an appointment. Its provider item and its occurrence records are `FeedEvent`s.
class CachedWebCalAppointment final : public CachedAppointment
{
public:
    CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const override;
    std::vector<ModifiedAppointmentOccurence> GetModifiedOccurrences() const override;
    std::vector<DateTime> GetDeletedOccurrences() const override;

private:
    QString StartTimeZoneId() const override;
    const Zone* StartZone() const override;
};

} // namespace Brevant

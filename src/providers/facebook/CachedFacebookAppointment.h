#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "providers/facebook/FacebookRecords.h"

namespace Brevant::Facebook {

/// An event as an appointment. It cannot be edited; the user answers on the event's page.
///
/// An event with several dates lists them, and shows as a series of exactly those, without a rule.
class CachedFacebookAppointment final : public CachedAppointment
{
public:
    /// For an event or a date that has no end.
    static constexpr int DefaultDurationHours = 4;

    CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const override;
    AppointmentSupportedType Enabled() const override { return AppointmentSupportedType::RespondByUrl; }
    AppointmentSupportedType OccurrenceEnabled() const override { return AppointmentSupportedType::None; }
    QString ReadOnlyReason() const override;
    std::vector<AppointmentOccurence> ExpandAllOccurrences(DateTime rangeStartDate,
                                                           DateTime rangeEndDate) const override;
};

} // namespace Brevant::Facebook

#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "providers/microsoft/Dialect.h"
#include "providers/microsoft/records/Event.h"

namespace Brevant::Microsoft {

/// The service expands a series itself and gives each occurrence an id. So a series shows the instances that were
/// received for it, and its pattern only while the user's edit of it waits to be sent.
class CachedMicrosoftAppointment final : public CachedAppointment
{
public:
    explicit CachedMicrosoftAppointment(const Dialect& dialect) : dialect_(dialect) {}

    const Microsoft::Event& Event() const { return ProviderItem().As<Microsoft::Event>(); }

    /// Files an instance in place of the one with its id. One that is neither occurrence nor exception only removes.
    void AddOccurrence(const Brevant::ProviderItem& instance);
    void RemoveOccurrence(const QString& id);
    void ClearOccurrences();
    bool HasOccurrences() const { return !Occurences.empty() || !ModifiedOrDeletedOccurences.empty(); }
    /// The instance that has that start in the unchanged series.
    std::optional<Microsoft::Event> GetEventInstance(DateTime originalStartDateTime) const;

    CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const override;
    std::vector<AppointmentOccurence> ExpandAllOccurrences(DateTime rangeStartDate,
                                                           DateTime rangeEndDate) const override;
    std::vector<ModifiedAppointmentOccurence> GetModifiedOccurrences() const override;
    /// A changed series comes with all the instances that it still has.
    void BeforeSyncReceiveAppointmentUpdate() override { ClearOccurrences(); }

private:
    const Dialect& dialect_;
};

} // namespace Brevant::Microsoft

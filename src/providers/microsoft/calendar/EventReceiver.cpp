#include "providers/microsoft/calendar/EventReceiver.h"

#include "providers/microsoft/calendar/CachedMicrosoftAppointment.h"

namespace Brevant::Microsoft {

void EventReceiver::ReceivePage(std::vector<Event> events)
{
    std::map<QString, Instances> toFile;
    for (Event& event : events) {
        const QString id = event.Id;
        if (const QString seriesId = event.SeriesMasterId; !seriesId.isEmpty()) {
            const ProviderItem instance(std::move(event));
            instancesBySeries_[seriesId].push_back(instance);
            toFile[seriesId].push_back(instance);
        } else if (event.IsDeleted() || event.IsCancelled == true) {
            receiver_.SyncReceiveAppointmentDelete(id);
        } else {
            receiver_.SyncReceiveAppointmentCreateOrUpdate(std::move(event));
            if (instancesBySeries_.contains(id))
                toFile[id] = instancesBySeries_.value(id);
        }
    }
    for (auto& [seriesId, instances] : toFile)
        File(seriesId, std::move(instances));
}

void EventReceiver::File(const QString& seriesId, Instances instances)
{
    receiver_.SyncReceiveOccurrences(seriesId, [instances = std::move(instances)](CachedAppointment& series) {
        for (const ProviderItem& instance : instances)
            static_cast<CachedMicrosoftAppointment&>(series).AddOccurrence(instance);
    });
}

} // namespace Brevant::Microsoft

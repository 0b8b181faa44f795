/*
 * Decodes a page of raw events and passes each on as a deletion, an appointment or an occurrence
 * of a series. Occurrences are gathered by series and filed after the whole page has been walked,
 * so that a series from the same page comes first. `waiting_` carries those without a series over
 * to later pages.
 */
#include "providers/google/calendar/EventReceiver.h"

#include "common/serialization/JsonUtility.h"
#include "providers/google/calendar/CachedGoogleAppointment.h"

#include <map>

namespace Brevant::Google {
namespace {

// Keeps one entry for each ID; the later one wins and moves to the end.
void Replace(std::vector<ProviderItem>& occurrences, const ProviderItem& occurrence)
{
    std::erase_if(occurrences, [&](const ProviderItem& known) { return known.ID() == occurrence.ID(); });
    occurrences.push_back(occurrence);
}

} // namespace

void EventReceiver::ReceivePage(const std::vector<RawJson>& items)
{
    std::map<QString, Occurrences> toFile;
    for (const RawJson& item : items) {
        std::optional<Event> event;
        if (!receiver_.GuardItem([&] { event = JsonUtility::DecodeJson<Event>(item.Text); }))
            continue;
        // Set before the branches below, so occurrences and deletions move the marker as well.
        if (event->updated)
            receiver_.Calendar().LastEventUpdateTime = event->updated->ToUniversalTime();

        if (!event->recurringEventId.isEmpty()) {
            Replace(toFile[event->recurringEventId], *event);
            continue;
        }
        const QString id = event->id;
        if (event->isDeleted()) {
            receiver_.SyncReceiveAppointmentDelete(id);
            continue;
        }
        receiver_.SyncReceiveAppointmentCreateOrUpdate(std::move(*event));
        // The empty entry makes File run for a series that has just arrived; occurrences already
        // gathered for it stay.
        if (waiting_.contains(id))
            toFile.try_emplace(id);
    }
    for (auto& [seriesId, occurrences] : toFile)
        File(seriesId, std::move(occurrences));
}

void EventReceiver::File(const QString& seriesId, Occurrences occurrences)
{
    Occurrences all = waiting_.value(seriesId);
    for (const ProviderItem& occurrence : occurrences)
        Replace(all, occurrence);
    // The lambda holds its own copy of `all`, which is moved from further down.
    const bool isFiled = receiver_.SyncReceiveOccurrences(seriesId, [all](CachedAppointment& series) {
        for (const ProviderItem& occurrence : all)
            static_cast<CachedGoogleAppointment&>(series).UpdateModifiedOrDeletedOccurrences(occurrence);
    });
    if (isFiled) {
        // These now belong to the series, so their stand-alone appointments have to go or they
        // would show twice.
        for (const ProviderItem& adopted : waiting_.take(seriesId))
            receiver_.SyncReceiveAppointmentDelete(adopted.ID());
        return;
    }
    // Only the new ones; earlier ones already stand on their own.
    for (const ProviderItem& occurrence : occurrences)
        ReceiveOnItsOwn(occurrence.As<Event>());
    waiting_[seriesId] = std::move(all);
}

void EventReceiver::ReceiveOnItsOwn(const Event& event)
{
    if (event.isDeleted())
        receiver_.SyncReceiveAppointmentDelete(event.id);
    else
        receiver_.SyncReceiveAppointmentCreateOrUpdate(event);
}

} // namespace Brevant::Google

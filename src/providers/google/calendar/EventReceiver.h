#pragma once

#include "accounts/calendar/CalendarReceiver.h"
#include "providers/google/records/Event.h"

namespace Brevant::Google {

/// Hands the pages of one read of a calendar to the framework.
///
/// A changed or cancelled occurrence comes as an event of its own, and is filed with its series; those of one series
/// are filed together, once a page. Since events come in the order of their last change, an occurrence may come before
/// its series: it then stands on its own until the series comes in the same read, which takes it over.
class EventReceiver
{
public:
    explicit EventReceiver(CalendarReceiver& receiver) : receiver_(receiver) {}

    /// Moves the calendar's change marker along.
    void ReceivePage(const std::vector<RawJson>& items);

private:
    using Occurrences = std::vector<ProviderItem>;

    void File(const QString& seriesId, Occurrences occurrences);
    void ReceiveOnItsOwn(const Event& event);

    CalendarReceiver& receiver_;
    /// By series, those that stand on their own for want of it.
    QHash<QString, Occurrences> waiting_;
};

} // namespace Brevant::Google

#pragma once

#include "accounts/calendar/CalendarReceiver.h"
#include "providers/microsoft/records/Event.h"

namespace Brevant::Microsoft {

/// Hands the pages of one read of a calendar to the framework.
///
/// A series and its instances come as separate entries, in any order and on any page, and a received series drops
/// the instances that it had. So the instances are kept until the read ends, and filed again whenever their series
/// comes.
class EventReceiver
{
public:
    explicit EventReceiver(CalendarReceiver& receiver) : receiver_(receiver) {}

    void ReceivePage(std::vector<Event> events);

private:
    using Instances = std::vector<ProviderItem>;

    void File(const QString& seriesId, Instances instances);

    CalendarReceiver& receiver_;
    QHash<QString, Instances> instancesBySeries_;
};

} // namespace Brevant::Microsoft

#pragma once

#include "accounts/calendar/CachedCalendar.h"
#include "accounts/web/RelaySubscription.h"
#include "providers/microsoft/rest/MicrosoftApi.h"

// Both make the service call the relay when an event of the calendar changes, or renew that for a few more days. A
// subscription is never stopped: it lapses.
namespace Brevant::Microsoft {

/// Finds its subscription among those that the service lists.
void SubscribeAtGraph(const MicrosoftApi& api, const RelaySubscription& relay, const CachedCalendar& calendar);
/// Keeps the id of its subscription in the calendar.
void SubscribeAtOutlook(const MicrosoftApi& api, const RelaySubscription& relay, CachedCalendar& calendar);

} // namespace Brevant::Microsoft

#pragma once

#include "common/errors/CallSite.h"
#include "common/logging/AnalyticsNames.h"

#include <exception>
#include <optional>

/// Usage events, screen views and handled errors for the report sink. Nothing here throws, and
/// everything is safe on any thread.
namespace Brevant::QuillonAnalytics {

void TrackView(AnalyticsViewName view);
void TrackEvent(AnalyticsEventCategory category, AnalyticsEventAction action,
                const std::optional<QString>& label = std::nullopt, int value = 0);

/// A `fatal` error is sent with the system's version and the recent actions.
void TrackError(const std::exception& error, bool fatal, const CallSite& site);

} // namespace Brevant::QuillonAnalytics

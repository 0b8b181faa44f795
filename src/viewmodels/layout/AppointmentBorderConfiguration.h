#pragma once

#include "common/settings/ApplicationSettings.h"

namespace Brevant::AppointmentBorderConfiguration {

/// The corner radius of items. Views read it when they are built, and are built again when the setting changes.
inline int DefaultCornerRadius()
{
    return ApplicationSettings::Instance().RoundedCorners() ? 5 : 0;
}

} // namespace Brevant::AppointmentBorderConfiguration

#pragma once

#include <QString>

namespace Brevant::PushChannel {

/// The address at which the notification relay reaches this installation. A Linux desktop has no
/// push service of its own, so the deployment names one.
QString Address(const QString& installationId);

} // namespace Brevant::PushChannel

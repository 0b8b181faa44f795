#include "platform/PushChannel.h"

#include "platform/DeploymentSettings.h"

namespace Brevant::PushChannel {

QString Address(const QString& installationId)
{
    return DeploymentSettings::Get("Relay/ChannelUri").replace("{0}", installationId);
}

} // namespace Brevant::PushChannel

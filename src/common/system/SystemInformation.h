#pragma once

#include <QString>

namespace Brevant {
namespace OSVersion {

/// The distribution and kernel: "Debian GNU/Linux 12 (bookworm) v6.1.0-18-amd64".
QString GetOsVersion();

} // namespace OSVersion

namespace ApplicationVersion {

/// "1.0.0.0 (X64)"
QString GetApplicationVersion();

} // namespace ApplicationVersion

namespace SystemInfoEstimate {

/// "X86", "X64", "Arm", "Arm64" or "Unknown".
QString GetProcessorArchitecture();

/// Architecture, manufacturer, model and kind of computer; "Unknown" when the firmware does not say.
QString GetDevice();

} // namespace SystemInfoEstimate
} // namespace Brevant

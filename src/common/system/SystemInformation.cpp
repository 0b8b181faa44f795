/*
 * Builds descriptive strings about the operating system, the application and the computer.
 * Hardware details come from the DMI files under /sys, the rest from QSysInfo and a version macro.
 */
#include "common/system/SystemInformation.h"

#include "platform/PlatformError.h"
#include "platform/TextFile.h"

#include <QHash>
#include <QSysInfo>

namespace Brevant {
namespace {

QString FirmwareValue(const QString& name)
{
    return ReadTextFile("/sys/class/dmi/id/" + name).trimmed();
}

/// From the chassis types of SMBIOS.
QString DeviceCategory()
{
    // Text that is not a number converts to 0 and so ends up as "Desktop".
    switch (FirmwareValue("chassis_type").toInt()) {
    case 8:
    case 9:
    case 10:
    case 14:
    case 31: return "Laptop";
    case 11:
    case 30:
    case 32: return "Tablet";
    default: return "Desktop";
    }
}

} // namespace

QString OSVersion::GetOsVersion()
{
    return QSysInfo::prettyProductName() + " v" + QSysInfo::kernelVersion();
}

QString ApplicationVersion::GetApplicationVersion()
{
    return QUILLON_VERSION ".0 (" + SystemInfoEstimate::GetProcessorArchitecture() + ')';
}

QString SystemInfoEstimate::GetProcessorArchitecture()
{
    // This is the architecture the program was built for, which can differ from that of the
    // machine.
    const QHash<QString, QString> names{{"i386", "X86"}, {"x86_64", "X64"}, {"arm", "Arm"}, {"arm64", "Arm64"}};
    return names.value(QSysInfo::buildCpuArchitecture(), "Unknown");
}

QString SystemInfoEstimate::GetDevice()
{
    // A PlatformError from one firmware value discards the whole description, the architecture
    // included.
    try {
        return QString("%1 - %2 %3 %4")
            .arg(GetProcessorArchitecture(), FirmwareValue("sys_vendor"), FirmwareValue("product_name"),
                 DeviceCategory());
    } catch (const PlatformError&) {
        return "Unknown";
    }
}

} // namespace Brevant

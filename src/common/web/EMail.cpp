#include "common/web/EMail.h"

#include "common/settings/ApplicationSettings.h"
#include "common/system/SystemInformation.h"
#include "common/time/Clock.h"
#include "common/time/Culture.h"
#include "platform/Launcher.h"

#include <QRegularExpression>

namespace Brevant::EMail {
namespace {

/// Fills %1 to %5 with the system, the version, the culture, the zone and the installation's id.
QString Describe(const QString& format)
{
    return format.arg(OSVersion::GetOsVersion(), ApplicationVersion::GetApplicationVersion(), Culture::Name(),
                      Clock::DeviceZone().Id(), ApplicationSettings::Instance().ApplicationID());
}

} // namespace

bool StartEMailClient(const QString& recipient, const QString& subject, const QString& body,
                      const QString& attachmentPath)
{
    return Launcher::ComposeMail({recipient, subject, body, attachmentPath});
}

QString GetSubjectSupportInfo()
{
    return Describe("OsVersion %1,AppVersion %2,Culture %3,TimeZone %4, ID=%5");
}

QString GetBodySupportInfo()
{
    return Describe("<Type text here>\r\n\r\n\r\n------\r\nPlease leave text below for support\r\n------\r\n"
                    "Os=%1\r\nVersion=%2\r\nCulture=%3\r\nTimeZone=%4\r\nID=%5\r\n");
}

QString GetTranslationInfo()
{
    return QString("OsVersion %1,AppVersion %2,Culture %3")
        .arg(OSVersion::GetOsVersion(), ApplicationVersion::GetApplicationVersion(), Culture::Name());
}

bool IsValidEMail(const QString& text)
{
    static const QRegularExpression address(QString(R"(\A%1(?:\.%1)*@(?:%2\.)+%2\z)")
                                                .arg("[a-z0-9!#$%&'*+/=?^_`{|}~-]+", "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?"),
                                            QRegularExpression::CaseInsensitiveOption);
    return text.contains(address);
}

} // namespace Brevant::EMail

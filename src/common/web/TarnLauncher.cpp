#include "common/web/TarnLauncher.h"

#include "common/web/WebBrowser.h"
#include "platform/DeploymentSettings.h"
#include "platform/Folders.h"
#include "platform/Launcher.h"
#include "platform/TextFile.h"

#include <QRegularExpression>

namespace Brevant::TarnLauncher {
namespace {

/// In characters; at up to three bytes each they stay within the file system's 255.
constexpr qsizetype kMaxNameLength = 80;

/// Also drops the quotes and commas that mail programs read as syntax in the path of an attachment.
QString SafeFileName(QString name)
{
    static const QRegularExpression unsafe(R"(\A[.-]|[^\p{L}\p{N} ._()-])");
    name.replace(unsafe, "_");
    if (name.size() > kMaxNameLength)
        name = name.first(kMaxNameLength - 10) + name.last(10);
    return name.isEmpty() ? "_" : name;
}

} // namespace

bool IsArdelleInstalled()
{
    return Launcher::HasSchemeHandler("ardelle");
}

bool IsQuillonInstalled()
{
    return Launcher::HasSchemeHandler("quillon");
}

bool LaunchArdelle(const QString& parameters)
{
    return IsArdelleInstalled() ? WebBrowser::OpenUrl("ardelle:" + parameters) : OpenArdelleStorePage();
}

bool LaunchQuillon(const QString& parameters)
{
    return IsQuillonInstalled() ? WebBrowser::OpenUrl("quillon:" + parameters) : OpenQuillonStorePage();
}

bool OpenArdelleStorePage()
{
    return WebBrowser::OpenUrl(DeploymentSettings::Get("Store/ArdelleUrl"));
}

bool OpenQuillonStorePage()
{
    return WebBrowser::OpenUrl(DeploymentSettings::Get("Store/QuillonUrl"));
}

bool ShareIcs(const QString& fileName, const QByteArray& data)
{
    return Launcher::ShareFile(WriteTemporaryFile(fileName, data), fileName, "Appointment ICS");
}

QString WriteTemporaryFile(const QString& fileName, const QByteArray& data)
{
    const QString path = Folders::Temporary() + '/' + SafeFileName(fileName);
    WriteFile(path, data);
    return path;
}

} // namespace Brevant::TarnLauncher

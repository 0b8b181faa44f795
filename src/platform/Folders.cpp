#include "platform/Folders.h"

#include "platform/PlatformError.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace Brevant::Folders {
namespace {

QString Create(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return path;
    if (!folder.exists())
        Create(folder.absolutePath());
    // Another process may be making it at this moment.
    if (::mkdir(QFile::encodeName(path), 0700) != 0 && !(errno == EEXIST && QFileInfo(path).isDir()))
        throw PlatformError::FromErrno("create the folder " + path);
    return path;
}

QString Locate(const QString& inHome, QStandardPaths::StandardLocation base, const QString& inBase)
{
    const QString home = qEnvironmentVariable("QUILLON_HOME");
    const QString path = home.isEmpty() ? QStandardPaths::writableLocation(base) + '/' + inBase : home + '/' + inHome;
    return Create(QDir(path).absolutePath());
}

} // namespace

QString Local()
{
    return Locate("local", QStandardPaths::GenericDataLocation, "quillon");
}

QString Schedule()
{
    return Create(Local() + "/Schedule");
}

QString Shared(const QString& name)
{
    return Locate("shared/" + name, QStandardPaths::GenericDataLocation, "brevant/" + name);
}

QString Temporary()
{
    return Locate("temporary", QStandardPaths::GenericCacheLocation, "quillon/temporary");
}

QString Configuration()
{
    return Locate("config", QStandardPaths::GenericConfigLocation, "quillon");
}

QString Runtime()
{
    return Locate("run", QStandardPaths::RuntimeLocation, "quillon");
}

QString Autostart()
{
    return Locate("autostart", QStandardPaths::GenericConfigLocation, "autostart");
}

} // namespace Brevant::Folders

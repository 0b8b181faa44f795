#include "platform/TextFile.h"

#include "platform/PlatformError.h"

#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <cerrno>

namespace Brevant {

QString ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError("Cannot read " + path + ": " + file.errorString());
    return QStringDecoder(QStringDecoder::Utf8).decode(file.readAll());
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw PlatformError("Cannot write " + path + ": " + file.errorString());
}

void CreatePrivateFileOnce(const QString& path, const QByteArray& content)
{
    // A hard link gives the finished file its name in one step, and fails when the name is taken.
    QTemporaryFile draft(path);
    if (!draft.open() || draft.write(content) != content.size() || !draft.flush() || ::fsync(draft.handle()) != 0)
        throw PlatformError("Cannot write " + path + ": " + draft.errorString());
    if (::link(QFile::encodeName(draft.fileName()), QFile::encodeName(path)) != 0 && errno != EEXIST)
        throw PlatformError::FromErrno("create " + path);
}

} // namespace Brevant

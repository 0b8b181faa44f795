#include "platform/DeploymentSettings.h"

#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QHash>
#include <mutex>
#include <optional>

namespace Brevant::DeploymentSettings {
namespace {

using Values = QHash<QString, QString>;

std::mutex valuesMutex;
std::optional<Values> values;

/// Not `QSettings`, which would split a value at a comma and cut it at a semicolon.
void ReadInto(Values& target, const QString& path)
{
    QString section;
    for (const QString& rawLine : ReadTextFile(path).split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.sliced(1).chopped(1).trimmed();
        else if (const qsizetype equals = line.indexOf('='); equals > 0)
            target.insert(section + '/' + line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
    }
}

Values ReadAll()
{
    Values all;
    ReadInto(all, ":/deployment.ini");
    for (const QString& path : {QString("/etc/quillon/deployment.ini"), UserFilePath()}) {
        if (QFile::exists(path))
            ReadInto(all, path);
    }
    return all;
}

} // namespace

QString Get(const QString& key)
{
    const std::scoped_lock lock(valuesMutex);
    if (!values)
        values = ReadAll();
    return values->value(key);
}

QString GetUrl(const QString& key, const QString& path)
{
    QString base = Get(key);
    while (base.endsWith('/'))
        base.chop(1);
    return base.isEmpty() ? base : base + path;
}

QString UserFilePath()
{
    return Folders::Configuration() + "/deployment.ini";
}

void Reload()
{
    const std::scoped_lock lock(valuesMutex);
    values.reset();
}

} // namespace Brevant::DeploymentSettings

#include "platform/background/BackgroundTaskRegistry.h"

#include "platform/Folders.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace Brevant::BackgroundTaskRegistry {
namespace {

QString PathOf(const QString& name)
{
    return Folders::Schedule() + '/' + name + ".task";
}

} // namespace

std::vector<BackgroundTaskRegistration> All()
{
    std::vector<BackgroundTaskRegistration> tasks;
    for (const QFileInfo& file : QDir(Folders::Schedule()).entryInfoList({"*.task"}, QDir::Files, QDir::Name)) {
        const QJsonDocument task = QJsonDocument::fromJson(ReadTextFile(file.filePath()).toUtf8());
        const int period = task["periodInMinutes"].toInt();
        if (task.isObject())
            tasks.push_back(
                {file.baseName(), task["entryPoint"].toString(), period > 0 ? std::optional(period) : std::nullopt});
    }
    return tasks;
}

void Register(const BackgroundTaskRegistration& task)
{
    const QJsonObject content{{"entryPoint", task.EntryPoint}, {"periodInMinutes", task.PeriodInMinutes.value_or(0)}};
    WriteFile(PathOf(task.Name), QJsonDocument(content).toJson());
}

void Unregister(const QString& name)
{
    QFile file(PathOf(name));
    if (file.exists() && !file.remove())
        throw PlatformError("Cannot remove " + file.fileName() + ": " + file.errorString());
}

} // namespace Brevant::BackgroundTaskRegistry

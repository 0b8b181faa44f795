#include "control/background/BackgroundTaskRegistrator.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "platform/background/BackgroundTaskRegistry.h"

#include <algorithm>

namespace Brevant {
namespace {

constexpr auto kSyncTaskName = "SyncTask";
constexpr auto kNotificationTaskName = "NotificationTask";
constexpr auto kSyncEntryPoint = "Brevant.BackgroundTasks.SyncTask";

bool IsRegistered(const QString& name)
{
    return std::ranges::count(BackgroundTaskRegistry::All(), name, &BackgroundTaskRegistration::Name) > 0;
}

void LogRegisteredTasks()
{
    Logger::LogInfo("Registered tasks:");
    for (const BackgroundTaskRegistration& task : BackgroundTaskRegistry::All())
        Logger::LogInfo(task.Name);
}

void RegisterTask(const QString& name, std::optional<int> periodInMinutes)
{
    try {
        LogRegisteredTasks();
        Logger::LogInfo("GUI: Registering Backgroundtask " + name);
        const bool exists = IsRegistered(name);
        if (!exists)
            BackgroundTaskRegistry::Register({name, kSyncEntryPoint, periodInMinutes});
        Logger::LogInfo("GUI: Backgroundtask " + name + (exists ? " already exists" : " registered"));
        LogRegisteredTasks();
    } catch (const std::exception&) {
        const Exception error("Waarschuwing kan geen Task registreren", std::current_exception());
        GlobalExceptionHandler::LogExceptionInfo(error, QString("Register" + name));
    }
}

void UnRegisterTask(const QString& name)
{
    Logger::LogInfo("GUI: Unregistering Backgroundtask " + name);
    if (IsRegistered(name)) {
        Logger::LogInfo("GUI: Backgroundtask " + name + " will be deleted");
        BackgroundTaskRegistry::Unregister(name);
    }
}

} // namespace

bool IsBackgroundSyncWanted()
{
    const auto& settings = ApplicationSettings::Instance();
    return settings.BackgroundSyncIntervalInMinutes() || settings.ICloudBackgroundSyncIntervalInMinutes() ||
           settings.CaldavBackgroundSyncIntervalInMinutes() || settings.WebcalBackgroundSyncIntervalInMinutes();
}

void BackgroundTaskRegistrator::RegisterTasks(int periodInMinutes)
{
    RegisterTask(kSyncTaskName, periodInMinutes);
    RegisterTask(kNotificationTaskName, std::nullopt);
}

void BackgroundTaskRegistrator::UnRegisterTasks()
{
    UnRegisterTask(kSyncTaskName);
    UnRegisterTask(kNotificationTaskName);
}

} // namespace Brevant

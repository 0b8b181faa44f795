/*
 * Holds the process-wide handle to the settings database, with helpers for dates and removal on
 * top. The handle is created under a mutex and handed out with shared ownership, so a container
 * that a caller still holds outlives Close.
 */
#include "common/settings/LocalSettings.h"

#include "common/settings/SettingForm.h"
#include "platform/Folders.h"

#include <mutex>

namespace Brevant::LocalSettings {
namespace {

std::mutex containerMutex;
std::shared_ptr<SettingsContainer> container;

} // namespace

std::shared_ptr<SettingsContainer> Container()
{
    const std::scoped_lock lock(containerMutex);
    if (!container)
        container = std::make_shared<SettingsContainer>(Folders::Local() + "/Settings.db");
    return container;
}

void Close()
{
    const std::scoped_lock lock(containerMutex);
    container.reset();
}

DateTime SetUtcDateTime(const QString& settingName, DateTime utc)
{
    // Converting to the stored form and back gives the caller the very value that GetUtcDateTime
    // will return later.
    const SettingValue stored = SettingForm<DateTime>::Write(utc);
    Container()->Set(settingName, stored);
    return SettingForm<DateTime>::Read(stored, settingName);
}

std::optional<DateTime> GetUtcDateTime(const QString& settingName)
{
    const auto stored = Container()->Find(settingName);
    return stored ? std::optional(SettingForm<DateTime>::Read(*stored, settingName)) : std::nullopt;
}

void ClearSetting(const QString& settingName)
{
    Container()->Remove(settingName);
}

} // namespace Brevant::LocalSettings

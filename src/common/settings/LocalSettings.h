#pragma once

#include "common/time/DateTime.h"
#include "platform/SettingsContainer.h"

#include <memory>
#include <optional>

/// The installation's settings container. Safe on any thread.
namespace Brevant::LocalSettings {

/// Opened on first use; throws when the file is damaged.
std::shared_ptr<SettingsContainer> Container();
/// Makes the next use open the container again, in the folder that then applies.
void Close();

/// Returns the value as it will read back: UTC, in whole seconds.
DateTime SetUtcDateTime(const QString& settingName, DateTime utc);
std::optional<DateTime> GetUtcDateTime(const QString& settingName);
void ClearSetting(const QString& settingName);

} // namespace Brevant::LocalSettings

#pragma once

namespace Brevant {

/// Whether any kind of account has an interval for synchronising in the background.
bool IsBackgroundSyncWanted();

namespace BackgroundTaskRegistrator {

/// Registers the periodic task and the one for push messages; one that exists is kept as it is. A failure is reported,
/// not thrown.
void RegisterTasks(int periodInMinutes);
void UnRegisterTasks();

} // namespace BackgroundTaskRegistrator

} // namespace Brevant

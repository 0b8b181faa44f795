#pragma once

#include "platform/NamedMutex.h"

#include <QString>
#include <memory>

/// `quillon-agent`, of which each user has one, does what a platform's own services would do while the application is
/// closed: it runs the background task and shows reminders, the tile and the badge.
namespace Brevant::AgentProcess {

/// Starts the agent unless it is running, and has the desktop start it at every log-in. False when it was not running
/// and could not be started; `PlatformError` when the autostart entry cannot be written, which is tried either way.
/// `isRunning` gets the first answer before the entry is written, so that it holds also when that fails.
bool EnsureRunning(bool* isRunning = nullptr);

/// Makes the calling process the agent for as long as the result lives; null when there is one already.
std::unique_ptr<NamedMutex> Claim();

/// One of Quillon's programs, which are installed side by side.
QString ProgramPath(const QString& name);

} // namespace Brevant::AgentProcess

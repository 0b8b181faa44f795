#pragma once

#include "agent/AgentDuty.h"
#include "agent/DesktopNotifications.h"
#include "platform/FolderWatch.h"
#include "platform/background/WallClockTimer.h"

#include <memory>
#include <vector>

namespace Brevant {

/// Carries out the schedule that the application and the background run leave in files. It never opens the database,
/// and sleeps until the next due moment or until one of those files changes.
class Agent : public QObject
{
public:
    /// The tray item needs a `QApplication`.
    explicit Agent(bool withTrayItem);

private:
    void ServeSoon();
    void Serve();

    const QString scheduleFolder_;
    DesktopNotifications notifications_;
    std::vector<std::unique_ptr<AgentDuty>> duties_;
    WallClockTimer timer_;
    FolderWatch watch_;
};

} // namespace Brevant

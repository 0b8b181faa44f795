/*
 * Keeps a list of duties served and sleeps in between. The timer and the folder watch both lead to
 * one pass over the duties: each gets the same moment, does what is due and answers with the
 * moment it next wants, and the earliest answer sets the timer again. A change in the folder goes
 * through a short delay first, so that one pass can meet a whole burst of writes.
 */
#include "agent/Agent.h"

#include "agent/BackgroundTrigger.h"
#include "agent/ReminderDelivery.h"
#include "agent/TrayTile.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "platform/Folders.h"
#include "platform/Launcher.h"
#include "platform/background/AgentProcess.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Brevant {
namespace {

/// Changes come in bursts: the badge, the tile, the toasts.
constexpr int kSettleMs = 200;
constexpr int kRetryAfterErrorSeconds = 300;

void StartApplication(const QStringList& arguments)
{
    Launcher::StartProgram(AgentProcess::ProgramPath("quillon"), arguments);
}

} // namespace

Agent::Agent(bool withTrayItem)
    : scheduleFolder_(Folders::Schedule()),
      timer_([this] { Serve(); }),
      watch_(scheduleFolder_, [this] { QMetaObject::invokeMethod(this, &Agent::ServeSoon, Qt::QueuedConnection); })
{
    connect(&notifications_, &DesktopNotifications::Activated, [](const QString& launchArgument) {
        StartApplication({"--toast", launchArgument});
    });

    duties_.push_back(
        std::make_unique<ReminderDelivery>([this](const auto& toast) { return notifications_.Show(toast); }));
    duties_.push_back(std::make_unique<BackgroundTrigger>(AgentProcess::ProgramPath("quillon-background")));
    if (withTrayItem)
        duties_.push_back(std::make_unique<TrayTile>([] { StartApplication({}); }));
    ServeSoon();
}

void Agent::ServeSoon()
{
    timer_.Start(QDateTime::currentDateTimeUtc().addMSecs(kSettleMs));
}

void Agent::Serve()
{
    // The user has deleted Quillon's data, and the watch has gone with the folder. The next start brings a new agent.
    if (!QFileInfo::exists(scheduleFolder_))
        return QCoreApplication::quit();

    const QDateTime now = QDateTime::currentDateTimeUtc();
    QDateTime next;
    for (const auto& duty : duties_) {
        // Caught for each duty on its own, so that one that fails does not keep those after it
        // from being served. The failed one gets another turn after 300 seconds, or sooner when
        // another duty or a change in the folder brings a pass.
        try {
            next = Earlier(next, duty->Serve(now));
        } catch (const std::exception& error) {
            GlobalExceptionHandler::HandleUnexpectedError(error, false);
            next = Earlier(next, now.addSecs(kRetryAfterErrorSeconds));
        }
    }
    timer_.Start(next);
}

} // namespace Brevant

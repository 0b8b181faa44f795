/*
 * Decides from a time kept in a file whether the background program is due, and starts it as a
 * child process. Each pass reads the period and the last run afresh, so nothing but the child
 * itself is held in memory between passes.
 */
#include "agent/BackgroundTrigger.h"

#include "platform/Connectivity.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "platform/background/BackgroundTaskRegistry.h"

#include <QFile>

namespace Brevant {
namespace {

constexpr int kOfflineRetrySeconds = 120;
constexpr int kStopWaitMs = 5000;

std::optional<int> PeriodInSeconds()
{
    // The first task that has a period sets it for the program; later ones are not looked at.
    for (const BackgroundTaskRegistration& task : BackgroundTaskRegistry::All()) {
        if (task.PeriodInMinutes)
            return *task.PeriodInMinutes * 60;
    }
    return std::nullopt;
}

QString LastRunPath()
{
    return Folders::Schedule() + "/LastRun";
}

QDateTime LastRun()
{
    // A missing file and a text that is no date both give an invalid time, which `Serve` answers
    // by starting a new period.
    return QFile::exists(LastRunPath()) ? QDateTime::fromString(ReadTextFile(LastRunPath()), Qt::ISODateWithMs)
                                        : QDateTime();
}

} // namespace

BackgroundTrigger::BackgroundTrigger(QString program) : program_(std::move(program))
{
    run_.setProcessChannelMode(QProcess::ForwardedChannels);
}

BackgroundTrigger::~BackgroundTrigger()
{
    // `QProcess` kills a child that still runs when it is destroyed, so the child is first asked
    // to end and given up to 5 seconds.
    if (run_.state() != QProcess::NotRunning) {
        run_.terminate();
        run_.waitForFinished(kStopWaitMs);
    }
}

QDateTime BackgroundTrigger::Serve(const QDateTime& now)
{
    const std::optional<int> period = PeriodInSeconds();
    if (!period) {
        run_.terminate();
        return {};
    }

    // A task that was only just registered, or a clock that was set back, starts a new period without a run.
    const QDateTime lastRun = LastRun();
    // With a period of 60 minutes and a last run at 10:00, a pass at 10:20 gives 11:00. A pass at
    // 11:05 starts the program, writes 11:05 and gives 12:05; without internet it gives 11:07 and
    // leaves the file alone, so the run stays due.
    if (lastRun.isValid() && lastRun <= now) {
        if (const QDateTime due = lastRun.addSecs(*period); due > now)
            return due;
        if (Connectivity::Current() != ConnectivityLevel::Internet)
            return now.addSecs(kOfflineRetrySeconds);
        // A run that outlasts its period is not joined by a second one, but the period still
        // starts anew below.
        if (run_.state() == QProcess::NotRunning)
            run_.start(program_, {});
    }
    WriteFile(LastRunPath(), now.toUTC().toString(Qt::ISODateWithMs).toUtf8());
    return now.addSecs(*period);
}

} // namespace Brevant

#include "platform/background/AgentProcess.h"

#include "platform/Folders.h"
#include "platform/Launcher.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace Brevant::AgentProcess {
namespace {

constexpr auto kAutostartEntry = "[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Quillon reminders\n"
                                 "Comment=Shows reminders and keeps your calendars up to date\n"
                                 "Icon=quillon\n"
                                 "Exec=\n";

/// A path as the one argument of a desktop entry's Exec key, which is unescaped twice.
QString QuoteForExec(QString path)
{
    path.replace(QRegularExpression(R"(["`$\\])"), R"(\\0)").replace('\\', R"(\\)").replace('%', "%%");
    return '"' + path + '"';
}

/// Changes the Exec line alone, so an entry that the user has switched off stays off.
void WriteAutostartEntry(const QString& program)
{
    const QString path = Folders::Autostart() + "/quillon-agent.desktop";
    const QString before = QFile::exists(path) ? ReadTextFile(path) : kAutostartEntry;
    QStringList lines = before.split('\n');
    for (QString& line : lines) {
        if (line.startsWith("Exec="))
            line = "Exec=" + QuoteForExec(program);
    }
    if (const QString after = lines.join('\n'); after != before)
        WriteFile(path, after.toUtf8());
}

std::unique_ptr<NamedMutex> TryLock(std::chrono::milliseconds timeout)
{
    auto mutex = std::make_unique<NamedMutex>("Quillon_Agent");
    return mutex->Wait(timeout) == NamedMutex::WaitResult::TimedOut ? nullptr : std::move(mutex);
}

} // namespace

bool EnsureRunning(bool* isRunning)
{
    const QString program = ProgramPath("quillon-agent");
    const bool isFree = TryLock({}) != nullptr;
    const bool runs = !isFree || Launcher::StartProgram(program, {});
    if (isRunning)
        *isRunning = runs;
    WriteAutostartEntry(program);
    return runs;
}

std::unique_ptr<NamedMutex> Claim()
{
    // `EnsureRunning` holds the mutex for a moment when it looks.
    return TryLock(std::chrono::milliseconds(300));
}

QString ProgramPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

} // namespace Brevant::AgentProcess

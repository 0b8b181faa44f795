#pragma once

#include "common/async/Event.h"
#include "common/serialization/EnumNames.h"

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <exception>

namespace Brevant {

QUILLON_NAMED_ENUM(ProcessType, Gui, Task)

/// The areas whose debug lines can be switched on, a bit each.
enum class Module : unsigned {
    GUIDay = 1 << 0,
    GUIMonth = 1 << 1,
    GUIWeek = 1 << 2,
    Network = 1 << 3,
    Model = 1 << 4,
    ViewModelDay = 1 << 5,
    Account = 1 << 6,
    Threading = 1 << 7,
    BackgroundTask = 1 << 8,
    GUICommon = 1 << 9,
    ViewModelWeek = 1 << 10,
    ViewModelMonth = 1 << 11,
    Common = 1 << 12,
    Analytics = 1 << 13,
    SqlUnitOfWork = 1 << 14,
    SqlTransaction = 1 << 15,
    SqlQuery = 1 << 16,
    Synchronisation = 1 << 17,
    MutexLock = 1 << 18,
    Scheduling = 1 << 19,
    UnitTest = 1 << 20,
    ViewModelYear = 1 << 21,
};

/// Writes a debug line with the time it has lived.
class [[nodiscard]] TimeLogger
{
public:
    TimeLogger(Module module, QString message);
    TimeLogger(const TimeLogger&) = delete;
    TimeLogger& operator=(const TimeLogger&) = delete;
    ~TimeLogger();

private:
    Module module_;
    QString message_;
    QElapsedTimer stopwatch_;
};

/// Formats diagnostic lines, with secrets masked, for whoever listens. Safe on any thread.
class Logger
{
public:
    enum class LogType { ERR, WRN, INF, DBG };

    /// The bits of the modules whose debug lines are written.
    static inline std::atomic<unsigned> ModulesToLog = 0;
    static inline std::atomic<Brevant::ProcessType> ProcessType = Brevant::ProcessType::Gui;

    static void LogError(const QString& message);
    static void LogError(const std::exception& error);
    static void LogError(const QString& message, const std::exception& error);
    static void LogError(const QString& message, const std::exception_ptr& error);
    static void LogWarning(const QString& message);
    static void LogInfo(const QString& message);
    static void LogDebug(Module module, const QString& message);

    /// Ask first when a debug message is costly to build.
    static bool IsEnabled(Module module) { return (ModulesToLog & static_cast<unsigned>(module)) != 0; }

    /// Debug lines for the start of an operation and, when the result is destroyed, its duration.
    static TimeLogger LogTime(Module module, const QString& message = {});

    /// Every finished line, on the thread that logged it.
    static Event<LogType, QString>& LineWritten();

private:
    static void Log(LogType level, const QString& message);
};

QUILLON_ENUM_NAMES(Logger::LogType, ERR, WRN, INF, DBG)

/// The error's type and message, then a line for each of its causes.
QString FormatFullException(const std::exception& error);

} // namespace Brevant

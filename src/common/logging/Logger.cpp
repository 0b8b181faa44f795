/*
 * Builds one text line per message, masks its secrets and raises it through `LineWritten`; storing
 * it is left to the subscribers. The public methods all end in `Log`, and only debug lines are
 * filtered by module. `TimeLogger` adds a closing line with the elapsed time when it is destroyed.
 */
#include "common/logging/Logger.h"

#include "common/errors/Exception.h"
#include "common/logging/Secrets.h"
#include "common/time/Clock.h"

namespace Brevant {
namespace {

/// Small numbers in the order in which threads first log are easier to follow than the system's ids.
QString ThreadNumber()
{
    static std::atomic<int> lastNumber = 0;
    // Set once per thread, on its first line. The 26th thread to log gets "001A".
    thread_local const int number = ++lastNumber;
    return QString::number(number, 16).toUpper().rightJustified(4, '0');
}

} // namespace

TimeLogger::TimeLogger(Module module, QString message) : module_(module), message_(std::move(message))
{
    stopwatch_.start();
}

// The module is checked again here, so no closing line appears if it was switched off in the
// meantime.
TimeLogger::~TimeLogger()
{
    Logger::LogDebug(module_, QString("Finished %1: %2ms.").arg(message_, QString::number(stopwatch_.elapsed())));
}

void Logger::LogError(const QString& message)
{
    Log(LogType::ERR, message);
}

void Logger::LogError(const std::exception& error)
{
    Log(LogType::ERR, FormatFullException(error));
}

void Logger::LogError(const QString& message, const std::exception& error)
{
    Log(LogType::ERR, message + '\n' + FormatFullException(error));
}

void Logger::LogError(const QString& message, const std::exception_ptr& error)
{
    // An error that is not a `std::exception` has no text to format, so the message stands alone.
    if (const auto* known = ErrorAs<std::exception>(error))
        LogError(message, *known);
    else
        LogError(message);
}

void Logger::LogWarning(const QString& message)
{
    Log(LogType::WRN, message);
}

void Logger::LogInfo(const QString& message)
{
    Log(LogType::INF, message);
}

void Logger::LogDebug(Module module, const QString& message)
{
    if (IsEnabled(module))
        Log(LogType::DBG, message);
}

TimeLogger Logger::LogTime(Module module, const QString& message)
{
    LogDebug(module, "Starting " + message);
    // Built directly in the caller's object, as the type cannot be copied; the closing line is
    // therefore written once.
    return {module, message};
}

Event<Logger::LogType, QString>& Logger::LineWritten()
{
    // Never destroyed: other static objects may still log while the process ends.
    static auto* event = new Event<LogType, QString>;
    return *event;
}

void Logger::Log(LogType level, const QString& message)
{
    // All five values go in with one `arg` call, so a "%1" inside the message is not taken for a
    // placeholder.
    LineWritten().Raise(level, QString("%1: %2 %3 %4 - %5")
                                   .arg(Clock::Now().ToString("dd-MM-yyyy HH:mm:ss.fff"), EnumName(ProcessType.load()),
                                        EnumName(level), ThreadNumber(), MaskSecrets(message)));
}

QString FormatFullException(const std::exception& error)
{
    QString text = TypeNameOf(error) + ": " + error.what();
    const auto* ours = dynamic_cast<const Exception*>(&error);
    // The recursion ends at an error that is not an `Exception` or holds no `std::exception` as
    // its cause.
    if (const auto* inner = ours ? ErrorAs<std::exception>(ours->InnerException()) : nullptr)
        text += "\nInner exception: " + FormatFullException(*inner);
    return text;
}

} // namespace Brevant

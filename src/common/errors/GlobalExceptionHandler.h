#pragma once

#include "common/async/Event.h"
#include "common/errors/CallSite.h"

#include <QString>
#include <exception>

namespace Brevant {

/// The one place where an error that nobody else handles is logged, reported and shown. Nothing here
/// throws, and everything is safe on any thread. A report with the same message as the one before it
/// is skipped.
class GlobalExceptionHandler
{
public:
    /// Logs and reports the error; a `fatal` one is also announced to the user.
    static void HandleUnexpectedError(const std::exception& error, bool fatal = true,
                                      const CallSite& site = std::source_location::current());
    static void HandleUnexpectedError(const std::exception_ptr& error, bool fatal = true,
                                      const CallSite& site = std::source_location::current());

    /// Reports a caught error without a log line or a message.
    static void LogExceptionInfo(const std::exception& error, const CallSite& site = std::source_location::current());

    /// Reports only. A `fatal` report carries the system's version and the recent actions.
    static void LogExceptionToServerAndAnalytics(const std::exception& error, bool fatal,
                                                 const CallSite& site = std::source_location::current());

    /// Has an exception that is about to end the process reported first.
    static void InstallUnhandledExceptionHandler();

    /// Lets the next report through even when it repeats the last one.
    static void ForgetLastReport();

    /// The installation, which every error report names; empty until the application sets it at its start.
    static QString ApplicationID();
    static void SetApplicationID(const QString& id);

    /// Carries the text to show; raised on the thread that met the error.
    static inline Event<QString> UnexpectedErrorMessageAvailable;
};

} // namespace Brevant

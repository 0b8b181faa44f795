#include "common/errors/GlobalExceptionHandler.h"

#include "common/errors/Exception.h"
#include "common/logging/Logger.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"

#include <mutex>

namespace Brevant {
namespace {

std::mutex lastReportMutex;
std::optional<QByteArray> lastExceptionMessage;

std::mutex applicationIDMutex;
QString applicationID;

bool RepeatsLastReport(const std::exception& error)
{
    const QByteArray message = error.what();
    const std::scoped_lock lock(lastReportMutex);
    return std::exchange(lastExceptionMessage, message) == message;
}

} // namespace

void GlobalExceptionHandler::HandleUnexpectedError(const std::exception& error, bool fatal, const CallSite& site)
{
    Logger::LogError("Unexpected error occured", error);
    LogExceptionToServerAndAnalytics(error, fatal, site);
    if (!fatal)
        return;
    try {
        UnexpectedErrorMessageAvailable.Raise(Localizer::GetString("UnexpectedErrorOccured"));
    } catch (const std::exception& failure) {
        Logger::LogError("The error could not be shown", failure);
    }
}

void GlobalExceptionHandler::HandleUnexpectedError(const std::exception_ptr& error, bool fatal, const CallSite& site)
{
    if (const auto* known = ErrorAs<std::exception>(error))
        HandleUnexpectedError(*known, fatal, site);
    else
        HandleUnexpectedError(Exception(MessageOf(error)), fatal, site);
}

void GlobalExceptionHandler::LogExceptionInfo(const std::exception& error, const CallSite& site)
{
    LogExceptionToServerAndAnalytics(error, false, site);
}

void GlobalExceptionHandler::LogExceptionToServerAndAnalytics(const std::exception& error, bool fatal,
                                                              const CallSite& site)
{
    if (!RepeatsLastReport(error))
        QuillonAnalytics::TrackError(error, fatal, site);
}

void GlobalExceptionHandler::InstallUnhandledExceptionHandler()
{
    static const std::terminate_handler standard = std::set_terminate([] {
        if (const auto error = std::current_exception())
            HandleUnexpectedError(error, true, "HandleUnhandledException");
        standard();
    });
}

void GlobalExceptionHandler::ForgetLastReport()
{
    const std::scoped_lock lock(lastReportMutex);
    lastExceptionMessage.reset();
}

QString GlobalExceptionHandler::ApplicationID()
{
    const std::scoped_lock lock(applicationIDMutex);
    return applicationID;
}

void GlobalExceptionHandler::SetApplicationID(const QString& id)
{
    const std::scoped_lock lock(applicationIDMutex);
    applicationID = id;
}

} // namespace Brevant

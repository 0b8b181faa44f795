#include "common/async/Detached.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

#include <QCoreApplication>
#include <QThread>

namespace Brevant::detail {

void ReportDetachedError(const std::exception_ptr& error, const CallSite& site)
{
    if (ErrorAs<OperationCanceledException>(error))
        return;
    const QCoreApplication* application = QCoreApplication::instance();
    const bool onGui = application && QThread::currentThread() == application->thread();
    GlobalExceptionHandler::HandleUnexpectedError(error, onGui, site);
}

} // namespace Brevant::detail

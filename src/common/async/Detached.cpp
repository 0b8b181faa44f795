/*
 * Drops cancellations and passes every other error to the global handler, named after the function
 * that started the task.
 */
#include "common/async/Detached.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

namespace Brevant::detail {

void ReportDetachedError(const std::exception_ptr& error, const CallSite& site)
{
    if (!ErrorAs<OperationCanceledException>(error))
        GlobalExceptionHandler::HandleUnexpectedError(
            error, true, {"HandleUnobservedTaskException+" + site.Caller(), site.Location});
}

} // namespace Brevant::detail

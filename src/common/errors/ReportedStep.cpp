#include "common/errors/ReportedStep.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

namespace Brevant {

void RunReported(const CallSite& site, const std::function<void()>& step)
{
    try {
        step();
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, site);
    }
}

} // namespace Brevant

#include "accounts/calendar/ChangeEndedException.h"

namespace Brevant {
namespace {

QString MessageOf(ChangeEndedException::Cause cause)
{
    using enum ChangeEndedException::Cause;
    switch (cause) {
    case Refused: return "The service refused the change and keeps its own version";
    case DeletedMeanwhile: return "The service no longer has what was changed";
    case ChangedMeanwhile: return "The service has a newer version of what was deleted";
    }
    return {};
}

} // namespace

ChangeEndedException::ChangeEndedException(Cause cause, std::exception_ptr inner)
    : Exception(MessageOf(cause), std::move(inner)), Reason(cause)
{
}

} // namespace Brevant

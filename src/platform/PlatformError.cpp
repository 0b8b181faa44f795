#include "platform/PlatformError.h"

#include <cerrno>

namespace Brevant {

PlatformError PlatformError::FromErrno(const QString& action)
{
    return PlatformError("Cannot " + action + ": " + qt_error_string(errno));
}

} // namespace Brevant

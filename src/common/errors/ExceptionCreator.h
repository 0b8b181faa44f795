#pragma once

#include "common/errors/CallSite.h"
#include "common/errors/Exception.h"

namespace Brevant {

struct NotImplementedException : Exception
{
    using Exception::Exception;
};

struct AppointmentNotFoundException : Exception
{
    explicit AppointmentNotFoundException(const QString& appointmentID);

    QString AppointmentID;
};

namespace ExceptionCreator {

/// The error to throw from an operation that a provider does not support.
[[nodiscard]] NotImplementedException
CreateNotImplementedException(const CallSite& site = std::source_location::current());

} // namespace ExceptionCreator
} // namespace Brevant

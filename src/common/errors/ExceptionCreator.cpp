#include "common/errors/ExceptionCreator.h"

namespace Brevant {

AppointmentNotFoundException::AppointmentNotFoundException(const QString& appointmentID)
    : Exception("The appointment was not found"), AppointmentID(appointmentID)
{
}

NotImplementedException ExceptionCreator::CreateNotImplementedException(const CallSite& site)
{
    return NotImplementedException(
        QString("NYI from %1() at %2:%3")
            .arg(site.Caller(), site.Location.file_name(), QString::number(site.Location.line())));
}

} // namespace Brevant

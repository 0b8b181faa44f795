#include "store/managers/DebugDataManager.h"

#include "store/UnitOfWork.h"

namespace Brevant {

QString DebugDataManager::GetAppointmentDebugData(const UniqueModelID& id) const
{
    return UnitOfWork("GetAppointmentDebugData").AppointmentItems.GetDebugData(id.ID);
}

QString DebugDataManager::GetCalendarDebugData(const QUuid& calendarID) const
{
    return UnitOfWork("GetCalendarDebugData").Calendars.GetDebugData(calendarID);
}

} // namespace Brevant

#pragma once

#include "model/DataManagers.h"

namespace Brevant {

/// Hands out the stored XML of appointments and calendars.
class DebugDataManager final : public IDebugDataManager
{
public:
    QString GetAppointmentDebugData(const UniqueModelID& id) const override;
    QString GetCalendarDebugData(const QUuid& calendarID) const override;
};

} // namespace Brevant

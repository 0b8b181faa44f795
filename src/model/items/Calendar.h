#pragma once

#include "model/items/AppointmentSupportedType.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace Brevant {

/// A calendar of an account, as it was when it was read. `CalendarID` alone says which calendar it is.
struct ICalendar
{
    QUuid CalendarID;
    QString ProviderCalendarID;
    QString Name;
    QString WindowsTimezoneId;
    /// A hidden calendar is neither shown nor synchronised.
    bool Display = false;
    int CategoryID = 0;
    bool HideOnLiveTile = false;
    bool IsAddAllowed = false;
    std::optional<int> DefaultReminderMinutesBeforeStart;
    AppointmentSupportedType Supported = AppointmentSupportedType::None;

    bool operator==(const ICalendar&) const = default;
};

} // namespace Brevant

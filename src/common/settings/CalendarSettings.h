#pragma once

#include <QString>

namespace Brevant {

/// How one calendar is displayed.
struct CalendarSettings
{
    QString CalendarID;
    QString Name;
    QString WindowsTimezoneId;
    bool Display = false;
    int CategoryID = 0;

    bool operator==(const CalendarSettings&) const = default;
};

} // namespace Brevant

/*
 * Turns English day names into DayOfWeek values and a value into its localized name; one unknown
 * name fails the whole list.
 */
#include "common/time/Days.h"

#include "common/errors/Exception.h"
#include "common/text/Localizer.h"

namespace Brevant::Days {

std::vector<DayOfWeek> ParseDayString(const QStringList& days)
{
    std::vector<DayOfWeek> parsed;
    for (const QString& name : days) {
        const auto day = ParseEnum<DayOfWeek>(name, Qt::CaseInsensitive);
        if (!day)
            throw FormatException("Unknown day: " + name);
        parsed.push_back(*day);
    }
    return parsed;
}

std::vector<DayOfWeek> ParseDayString(const QString& days)
{
    // split keeps empty parts, so a double blank passes an empty name on.
    return ParseDayString(days.split(' '));
}

QString GetLocalizedDayOfWeekName(DayOfWeek day)
{
    return Localizer::GetString("DayOfWeek" + EnumName(day));
}

} // namespace Brevant::Days

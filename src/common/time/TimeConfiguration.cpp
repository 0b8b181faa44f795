/*
 * Formats times of day according to one process-wide switch between 12 and 24 hours. The setter
 * changes only that switch; labels, patterns and texts are derived from it at each call, so
 * strings fetched earlier keep the old form.
 */
#include "common/time/TimeConfiguration.h"

#include "common/time/Culture.h"
#include "common/time/DateTimeExtensions.h"

#include <atomic>

namespace Brevant::TimeConfiguration {
namespace {

// Atomic because it is shared between threads without a lock.
std::atomic<bool> twelveHours = false;

QStringList HourLabels(const char* pattern)
{
    QStringList labels;
    for (int hour = 0; hour < 24; ++hour)
        labels << DateTime().AddHours(hour).ToString(pattern);
    return labels;
}

} // namespace

Brevant::TimeDisplayFormat TimeDisplayFormat()
{
    return twelveHours ? TimeDisplayFormat::Hours12AmPm : TimeDisplayFormat::Hours24;
}

void SetTimeDisplayFormat(Brevant::TimeDisplayFormat format)
{
    twelveHours = format == TimeDisplayFormat::Hours12AmPm;
}

QStringList Hours()
{
    return HourLabels(twelveHours ? "h" : "H");
}

QStringList Minutes()
{
    // The labels are whole hours, so "mm" gives "00" throughout.
    return HourLabels(twelveHours ? "tt" : "mm");
}

QString TimeFormatStringH()
{
    return QString(twelveHours ? "h%1mmt" : "H%1mm").arg(Culture::TimeSeparator());
}

QString TimeFormatStringHH()
{
    return QString(twelveHours ? "hh%1mmt" : "HH%1mm").arg(Culture::TimeSeparator());
}

QString ToTimeFormatH(DateTime time)
{
    return Culture::Format(time, TimeFormatStringH()).toLower();
}

QString ToTimeFormatHH(DateTime time)
{
    // The 12-hour form pads with a blank instead of a zero, hence the detour over the one-digit
    // format.
    return twelveHours ? AddLeadingSpace(ToTimeFormatH(time)) : Culture::Format(time, TimeFormatStringHH());
}

QString ToTimeFormatHwithDayName(DateTime time)
{
    return GetDayName(time.DayOfWeek()).toLower() + ' ' + ToTimeFormatH(time);
}

QString AddLeadingSpace(const QString& timeString)
{
    // A separator at index 1 means a one-digit hour: "9:30a" is padded, "10:30a" is not.
    return timeString.mid(1, 1) == Culture::TimeSeparator() ? ' ' + timeString : timeString;
}

} // namespace Brevant::TimeConfiguration

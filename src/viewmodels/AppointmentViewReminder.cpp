#include "viewmodels/AppointmentViewReminder.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/text/Localizer.h"

namespace Brevant {
namespace {

struct Unit
{
    int Minutes;
    const char* One;
    const char* Several;
};

constexpr Unit kUnits[] = {
    {10080, "Week", "Weeks"}, {1440, "Day", "Days"}, {60, "Hour", "Hours"}, {1, "Minute", "Minutes"}};

QString Spell(int minutes)
{
    QStringList parts;
    for (const Unit& unit : kUnits) {
        if (const int count = minutes / unit.Minutes; count > 0)
            parts << QString::number(count) + ' ' + Localizer::GetString(count == 1 ? unit.One : unit.Several);
        minutes %= unit.Minutes;
    }
    if (parts.isEmpty())
        return "0 " + Localizer::GetString("Minutes");
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(", ") + ' ' + Localizer::GetString("And") + ' ' + last;
}

} // namespace

std::vector<AppointmentViewReminder> AppointmentViewReminder::GetAppointmentReminderOptions()
{
    std::vector<AppointmentViewReminder> options(1);
    for (const int minutes : {0, 5, 10, 15, 30, 45, 60, 120, 180, 240, 360, 720, 1080, 1440, 2880, 10080, 20160})
        options.push_back({minutes});
    return options;
}

QString AppointmentViewReminder::FormattedValue() const
{
    if (!Minutes)
        return Localizer::GetString("None");
    if (*Minutes < 0) {
        const ArgumentException error(QString("Unexpected negative number of minutes %1").arg(*Minutes));
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
        return QString("ERROR %1 minutes").arg(*Minutes);
    }
    return *Minutes == 0 && !FormattedValue0Minutes.isEmpty() ? FormattedValue0Minutes : Spell(*Minutes);
}

} // namespace Brevant

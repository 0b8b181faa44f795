#include "accounts/calendar/MailboxRecurrence.h"

#include "common/errors/ExceptionCreator.h"

namespace Brevant::MailboxRecurrence {
namespace {

enum class Week { First = 1, Second, Third, Fourth, Last = -1 };
QUILLON_ENUM_NAMES(Week, First, Second, Third, Fourth, Last)

} // namespace

QString IntToDayOfWeekIndex(int index)
{
    const auto week = Week(index);
    if (week != Week::Last && (week < Week::First || week > Week::Fourth))
        throw ExceptionCreator::CreateNotImplementedException();
    return EnumName(week);
}

int DayOfWeekIndexToInt(const QString& dayOfWeekIndex)
{
    return int(ParseEnum<Week>(dayOfWeekIndex).value_or(Week::Last));
}

QStringList DayNames(const std::vector<DayOfWeek>& days)
{
    QStringList names;
    for (const DayOfWeek day : days)
        names += EnumName(day);
    return names;
}

RecurrencePatternEnding EndingOn(DateTime lastDay, DateTime seriesStart)
{
    return {.ByDate = lastDay.Date().WithKind(DateTimeKind::Local) + seriesStart.TimeOfDay()};
}

} // namespace Brevant::MailboxRecurrence

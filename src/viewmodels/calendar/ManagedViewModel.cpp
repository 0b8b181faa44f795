#include "viewmodels/calendar/ManagedViewModel.h"

#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"

namespace Brevant {

ManagedViewModel::ManagedViewModel(DateTime date, Period shown)
    : date_(date.WithKind(DateTimeKind::Local)),
      shown_{shown.Start.WithKind(DateTimeKind::Local), shown.End.WithKind(DateTimeKind::Local)},
      showWeekNumbers_(ApplicationSettings::Instance().ShowWeeknumbers())
{
}

void ManagedViewModel::Invalidate()
{
    dataNeeded_ = true;
    Q_EMIT calendarItemsChanged();
}

void ManagedViewModel::OnItemsRead()
{
    if (std::exchange(dataNeeded_, false))
        Q_EMIT calendarItemDataNeeded();
}

const QVariantList& ManagedViewModel::DayTexts()
{
    if (!dayTexts_.isEmpty())
        return dayTexts_;
    const DateTime today = Clock::Today();
    for (DateTime day = shown_.Start; day < shown_.End; day = day.AddDays(1)) {
        dayTexts_ += QVariantMap{{"number", day.Day()},
                                 {"name", GetDayName(day.DayOfWeek())},
                                 {"shortName", GetShortDayName(day.DayOfWeek())},
                                 {"longDate", ToApplicationLongDateWithDay(day)},
                                 {"isToday", day == today},
                                 {"isInMonth", day.Month() == date_.Month()}};
    }
    return dayTexts_;
}

} // namespace Brevant

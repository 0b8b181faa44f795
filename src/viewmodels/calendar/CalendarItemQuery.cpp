#include "viewmodels/calendar/CalendarItemQuery.h"

#include "common/colors/Category.h"
#include "common/text/Localizer.h"
#include "common/time/DateTimeExtensions.h"
#include "model/Model.h"

#include <algorithm>

namespace Brevant {

std::vector<ICalendarItem> QueryCalendarItems(Model& model, const Period& period)
{
    auto items = model.GetCalendarItems(period.Start, period.End);
    std::ranges::stable_sort(items, kByStartThenLongest);
    return items;
}

bool Overlaps(const ICalendarItem& item, const Period& period)
{
    return DateTimeRange::IsInRange(item.StartDateTime, item.EndDateTime, period.Start, period.End);
}

ViewCalendarItem ToViewCalendarItem(const ICalendarItem& item)
{
    return {.UniqueModelID = item.UniqueModelID,
            .CalendarItemType = item.CalendarItemType,
            .StartDateTime = item.StartDateTime,
            .EndDateTime = item.EndDateTime,
            .IsAllDay = item.IsAllDay,
            .Subject = item.Subject,
            .Color = Category::GetColor(item.CategoryID, item.RsvpStatus)};
}

QString ToolTipOf(const ViewCalendarItem& item, const QString& location)
{
    const QString subject = item.Subject.simplified();
    QStringList caption;
    for (const QString& part : {item.Time.simplified(), location.simplified()}) {
        if (!part.isEmpty())
            caption << part;
    }
    const QString title = subject.isEmpty() ? Localizer::GetString("NoSubject") : subject;
    return caption.isEmpty() ? title : title + '\n' + caption.join(u"  ·  ");
}

DateTime EndWithoutShortNight(DateTime start, DateTime end)
{
    const bool isShortNight = end.Date() == start.Date().AddDays(1) && end - start < TimeSpan::FromHours(8);
    return isShortNight ? end.Date() : end;
}

} // namespace Brevant

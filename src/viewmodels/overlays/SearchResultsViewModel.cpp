#include "viewmodels/overlays/SearchResultsViewModel.h"

#include "common/colors/Category.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "common/time/Culture.h"
#include "common/time/TimeConfiguration.h"

namespace Brevant {
namespace {

QString GetDayString(DateTime date)
{
    const DateTime today = Clock::Today();
    switch ((date.Date() - today).Days()) {
    case -1: return Localizer::GetString("Yesterday");
    case 0: return Localizer::GetString("Today");
    case 1: return Localizer::GetString("Tomorrow");
    }
    const QString day = Culture::Format(date, "ddd") + ' ' + Culture::Format(date, "M");
    return date.Year() == today.Year() ? day : day + ' ' + Culture::Format(date, "yyyy");
}

QString GetDateString(const ICalendarItem& item)
{
    const QString firstDay = GetDayString(item.StartDateTime);
    if (item.EndDateTime - item.StartDateTime > TimeSpan::FromDays(1) + TimeSpan::FromSeconds(2))
        return firstDay + " - " + GetDayString(item.EndDateTime.AddDays(item.IsAllDay ? -1 : 0));
    if (item.IsAllDay || item.CalendarItemType == CalendarItemType::Birthday)
        return firstDay;
    return firstDay + ' ' + TimeConfiguration::ToTimeFormatH(item.StartDateTime);
}

} // namespace

SearchResult SearchResult::From(const ICalendarItem& item)
{
    return {
        .ItemID = item.UniqueModelID.ToString(),
        .Subject = item.Subject,
        .Location = item.Location,
        .Date = GetDateString(item),
        .Color = Category::GetColor(item.CategoryID, item.RsvpStatus),
        .IsBirthday = item.CalendarItemType == CalendarItemType::Birthday,
        .IsTask = item.CalendarItemType == CalendarItemType::Task,
    };
}

void SearchResultsViewModel::SetResults(const std::optional<std::vector<ICalendarItem>>& items)
{
    searched_ = items.has_value();
    results_.clear();
    if (items) {
        for (const ICalendarItem& item : *items)
            results_ << QVariant::fromValue(SearchResult::From(item));
    }
    Q_EMIT resultsChanged();
}

} // namespace Brevant

#include "control/scheduling/SchedulerViewModelManager.h"

#include "common/colors/Category.h"
#include "common/settings/ApplicationSettings.h"
#include "model/Model.h"

#include <algorithm>

namespace Brevant {
namespace {

constexpr TimeSpan kWindow = TimeSpan::FromDays(32);
/// A reminder that is due waits to be shown for up to a day after its item has ended.
constexpr TimeSpan kShownLate = TimeSpan::FromDays(1);

UpcomingAppointment ToUpcoming(const ICalendarItem& item)
{
    return {item.UniqueModelID,
            item.StartDateTime,
            item.EndDateTime,
            item.Subject,
            item.Location,
            item.IsAllDay,
            item.CalendarItemType == CalendarItemType::Birthday};
}

std::vector<int> CategoriesHiddenOnTile()
{
    const auto& settings = ApplicationSettings::Instance();
    std::vector<int> hidden;
    if (settings.HideBirthdaysOnLiveTile())
        hidden.push_back(Category::BirthdayCategoryID);
    if (settings.HideTasksOnLiveTile())
        hidden.push_back(Category::TaskCategoryID);
    return hidden;
}

} // namespace

std::vector<UpcomingAppointment> SchedulerViewModelManager::GetLiveTileViewModel(DateTime currentDate) const
{
    const ViewSettings filter(CategoriesHiddenOnTile());
    std::vector<UpcomingAppointment> upcoming;
    for (const ICalendarItem& item : model_.GetCalendarItems(currentDate, currentDate + kWindow, filter, true))
        upcoming.push_back(ToUpcoming(item));

    std::ranges::stable_sort(upcoming, {}, [](const UpcomingAppointment& item) {
        return std::tuple(item.StartDateTime.Date(), !item.IsAllDay, item.IsBirthday, item.StartDateTime);
    });
    return upcoming;
}

std::vector<UpcomingAppointment> SchedulerViewModelManager::GetToastReminderViewModel(DateTime currentDate) const
{
    std::vector<UpcomingAppointment> upcoming;
    for (const ICalendarItem& item :
         model_.GetCalendarItems(currentDate - kShownLate, currentDate + kWindow, ViewSettings(), false)) {
        if (item.ReminderMinutesBeforeStart)
            upcoming.emplace_back(ToUpcoming(item)).ReminderTime =
                item.StartDateTime.AddMinutes(-*item.ReminderMinutesBeforeStart);
    }
    std::ranges::stable_sort(upcoming, {}, &UpcomingAppointment::ReminderTime);
    return upcoming;
}

} // namespace Brevant

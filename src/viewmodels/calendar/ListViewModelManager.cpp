#include "viewmodels/calendar/ListViewModelManager.h"

#include "common/colors/Category.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/TimeConfiguration.h"
#include "model/Model.h"
#include "viewmodels/calendar/CalendarItemQuery.h"

namespace Brevant {
namespace {

constexpr int kDaysShownFirst = 42;

/// Formats each time of day once, where a list of years would format it thousands of times.
class TimeTexts
{
public:
    QString operator()(DateTime time)
    {
        QString& text = texts_[time.Hour() * 60 + time.Minute()];
        if (text.isEmpty())
            text = TimeConfiguration::ToTimeFormatH(time);
        return text;
    }

private:
    std::vector<QString> texts_{24 * 60};
};

ListViewCalendarItem BuildEntry(const ICalendarItem& item, DateTime day, TimeTexts& timeText)
{
    const DateTime start = std::max(item.StartDateTime, day);
    const DateTime end = std::min(item.EndDateTime, day.AddDays(1));
    const bool fillsDay = end - start == TimeSpan::FromDays(1);
    return {.UniqueModelID = item.UniqueModelID,
            .Subject = item.Subject,
            .TimeAndLocation =
                fillsDay ? item.Location : QString("%1 - %2 %3").arg(timeText(start), timeText(end), item.Location),
            .Color = Category::GetColor(item.CategoryID, item.RsvpStatus),
            .IsTask = item.CalendarItemType == CalendarItemType::Task};
}

ListViewDayList InsertMonths(ListViewDayList days)
{
    ListViewDayList list;
    for (ListViewDay& day : days) {
        if (list.empty() || list.back().Date.Month() != day.Date.Month() || list.back().Date.Year() != day.Date.Year())
            list.push_back({.Date = day.Date, .MonthVisible = true});
        list.push_back(std::move(day));
    }
    return list;
}

ListViewDayList QueryDays(Model& model, const Period& period)
{
    if (period.End <= period.Start)
        return {};
    return ListViewModelManager::BuildDays(QueryCalendarItems(model, period), period,
                                           ApplicationSettings::Instance().ShowEmptyDaysInListView());
}

Period ExpansionWindow(Model& model)
{
    const auto range = model.GetExpandedRange();
    return {range.ExpandedStartDateTime.Date(), range.ExpandedEndDateTime.Date()};
}

} // namespace

ListViewDayList ListViewModelManager::BuildDays(std::span<const ICalendarItem> items, const Period& period,
                                                bool showEmptyDays)
{
    ListViewDayList days;
    for (DateTime day = period.Start.WithKind(DateTimeKind::Local); day < period.End; day = day.AddDays(1))
        days.push_back({.Date = day});

    TimeTexts timeText;
    for (const ICalendarItem& item : items) {
        const DateTime firstDay = item.StartDateTime.Date();
        for (DateTime day = std::max(firstDay, period.Start);
             day < period.End && (day == firstDay || day < item.EndDateTime); day = day.AddDays(1))
            days[(day - period.Start).Days()].CalendarItems.push_back(BuildEntry(item, day, timeText));
    }

    if (!showEmptyDays)
        std::erase_if(days, [](const ListViewDay& day) { return day.CalendarItems.empty(); });
    return InsertMonths(std::move(days));
}

ListViewModelManager::ListViewModelManager(Model& model) : ViewModelManager(model)
{
    connect(&viewModel_, &ListViewModel::daysNeeded, this, [this] { Load(firstShown_); });
}

void ListViewModelManager::Load(DateTime firstShown)
{
    loaded_ = true;
    firstShown_ = firstShown;
    FillInBackground([this, &model = model_, first = firstShown.Date()]() -> Store {
        const Period window = ExpansionWindow(model);
        const Period near{std::max(first, window.Start), std::min(first.AddDays(kDaysShownFirst), window.End)};
        return [this, days = QueryDays(model, near)]() mutable {
            viewModel_.SetDays(std::move(days));
            UpdateCalendarItems();
        };
    });
}

bool ListViewModelManager::IsAffectedBy(const UpdateRange& range) const
{
    // Unlike IsNone, this also sees a change of birthdays alone.
    return range != UpdateRange();
}

void ListViewModelManager::InvalidateCalendarItems()
{
    if (loaded_)
        UpdateCalendarItems();
}

void ListViewModelManager::UpdateCalendarItems()
{
    FillInBackground([this, &model = model_]() -> Store {
        return
            [this, days = QueryDays(model, ExpansionWindow(model))]() mutable { viewModel_.SetDays(std::move(days)); };
    });
}

} // namespace Brevant

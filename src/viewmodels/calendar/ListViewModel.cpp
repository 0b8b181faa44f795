#include "viewmodels/calendar/ListViewModel.h"

#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "viewmodels/layout/MonthGrid.h"

#include <algorithm>

namespace Brevant {

QString ListViewDay::Month() const
{
    return MonthVisible ? MonthTitle(Date) : QString();
}

QString ListViewDay::DayName() const
{
    return GetDayName(Date.DayOfWeek());
}

void ListViewModel::SetDays(ListViewDayList days)
{
    if (std::exchange(filled_, true) && days == days_)
        return;
    beginResetModel();
    days_ = std::move(days);
    firstRows_ = {0};
    for (const ListViewDay& day : days_)
        firstRows_.push_back(firstRows_.back() + std::max(int(day.CalendarItems.size()), 1));
    endResetModel();
    Q_EMIT daysChanged();
}

int ListViewModel::RowOf(DateTime date) const
{
    OnRead();
    const auto day = std::ranges::lower_bound(days_, date, {}, &ListViewDay::Date);
    return day == days_.end() ? -1 : firstRows_[day - days_.begin()];
}

size_t ListViewModel::DayIndexOf(int row) const
{
    return std::ranges::upper_bound(firstRows_, row) - firstRows_.begin() - 1;
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        OnRead();
    return parent.isValid() ? 0 : firstRows_.back();
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    static const ListViewCalendarItem kNoItem{.Color = Qt::transparent};
    const size_t dayIndex = DayIndexOf(index.row());
    const ListViewDay& day = days_[dayIndex];
    const int position = index.row() - firstRows_[dayIndex];
    const ListViewCalendarItem& item = day.CalendarItems.empty() ? kNoItem : day.CalendarItems[position];

    switch (Role(role)) {
    case Month: return day.Month();
    case DayName: return day.DayName();
    case DayNumber: return day.Date.Day();
    case IsToday: return day.Date == Clock::Today();
    case IsFirstOfDay: return position == 0 && !day.MonthVisible;
    case IsLastOfDay: return index.row() + 1 == firstRows_[dayIndex + 1];
    case ItemID: return day.CalendarItems.empty() ? QString() : item.UniqueModelID.ToString();
    case Subject: return item.Subject;
    case TimeAndLocation: return item.TimeAndLocation;
    case Color: return item.Color;
    case IsTask: return item.IsTask;
    }
    return {};
}

QHash<int, QByteArray> ListViewModel::roleNames() const
{
    return {{Month, "month"},
            {DayName, "dayName"},
            {DayNumber, "dayNumber"},
            {IsToday, "isToday"},
            {IsFirstOfDay, "isFirstOfDay"},
            {IsLastOfDay, "isLastOfDay"},
            {ItemID, "itemId"},
            {Subject, "subject"},
            {TimeAndLocation, "timeAndLocation"},
            {Color, "itemColor"},
            {IsTask, "isTask"}};
}

} // namespace Brevant

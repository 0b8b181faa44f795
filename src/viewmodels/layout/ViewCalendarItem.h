#pragma once

#include "model/items/CalendarItem.h"

#include <QColor>

namespace Brevant {

/// A calendar item as a view draws it.
struct ViewCalendarItem
{
    Brevant::UniqueModelID UniqueModelID;
    Brevant::CalendarItemType CalendarItemType = Brevant::CalendarItemType::Appointment;
    /// The part of the item that is drawn, which may be less than all of it.
    DateTime StartDateTime;
    DateTime EndDateTime;
    bool IsAllDay = false;
    QString Subject;
    /// When the item really starts; empty where no time is shown.
    QString Time;
    /// Only the day view has room for it.
    QString Location;
    /// What a pointer resting on the item shows: its subject, and its time and place where it has them, which every
    /// view gives, with room for the location or without.
    QString ToolTip;
    QColor Color;
};

/// A timed item in the column of one day. Its place is given in fractions of the column.
struct DayCalendarItemBase : ViewCalendarItem
{
    int ColumnNumber = 0;
    double RelativeLocationX = 0;
    double RelativeWidth = 0;

    double RelativeLocationY() const { return (StartDateTime.Hour() * 60 + StartDateTime.Minute()) / 1440.0; }
    double RelativeHeight() const { return (EndDateTime - StartDateTime).TotalMinutes() / 1440; }
};

/// Where a bar lies in a row of days. It may reach past the last day; `BarRectangle` cuts it there.
struct IWeekCalendarItemLocation
{
    int StartDay = 0;
    int NumberOfDays = 0;
    int Row = 0;

    bool operator==(const IWeekCalendarItemLocation&) const = default;
};

/// An item drawn as a bar: in a week of the month view, or in the all-day strip of a week or a day.
struct WeekCalendarItem : ViewCalendarItem, IWeekCalendarItemLocation
{
};

/// Earliest first, and of those that start together the longest first. For `std::ranges::stable_sort`.
inline constexpr auto kByStartThenLongest = [](const auto& a, const auto& b) {
    return a.StartDateTime != b.StartDateTime ? a.StartDateTime < b.StartDateTime : a.EndDateTime > b.EndDateTime;
};

} // namespace Brevant

#pragma once

#include "viewmodels/calendar/ManagedViewModel.h"
#include "viewmodels/layout/MonthGrid.h"
#include "viewmodels/layout/ViewCalendarItem.h"

#include <array>
#include <span>
#include <vector>

namespace Brevant {

/// A bar under the days of a small month. Its `Row` is the week of the month.
struct YearViewCalendarItem : IWeekCalendarItemLocation
{
    QColor Color;
};

/// One page of the year view. A day shows one bar at most: where items overlap, the earlier keeps the days.
class YearViewYear : public Brevant::ManagedViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by their managers")
    Q_PROPERTY(QString title READ Title CONSTANT)

public:
    static constexpr int kMonths = 12;
    using Items = std::array<std::vector<YearViewCalendarItem>, kMonths>;

    explicit YearViewYear(DateTime dt);

    /// The items must be in the order of `QueryCalendarItems`.
    static Items Build(std::span<const ICalendarItem> items, const Period& year);

    QString Title() const { return Date().ToString("yyyy"); }
    /// January is month 0.
    MonthGrid Grid(int month) const { return MonthGrid(Date().AddMonths(month)); }
    std::span<const YearViewCalendarItem> CalendarItems(int month);

    void SetItems(Items months);

private:
    explicit YearViewYear(const Period& year) : ManagedViewModel(year.Start, year) {}

    Items months_;
};

} // namespace Brevant

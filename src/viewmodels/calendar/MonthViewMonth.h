#pragma once

#include "viewmodels/calendar/ManagedViewModel.h"
#include "viewmodels/layout/MonthGrid.h"
#include "viewmodels/layout/WeekCalendarItemLocationCalculator.h"

#include <span>
#include <vector>

namespace Brevant {

/// The bars of one week of a month.
struct MonthViewWeek
{
    std::vector<WeekCalendarItem> CalendarItems;
    RowsInUse TotalAppointments{};
};

/// One page of the month view, one tile of the zoomed-out views, or the calendar beside the list.
class MonthViewMonth : public Brevant::ManagedViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by their managers")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString monthName READ MonthName CONSTANT)
    Q_PROPERTY(QString year READ Year CONSTANT)
    /// One for each week shown.
    Q_PROPERTY(QStringList weekNumbers READ WeekNumbers CONSTANT)

public:
    using Items = std::vector<MonthViewWeek>;

    explicit MonthViewMonth(DateTime dt);

    static Items Build(std::span<const ICalendarItem> items, const Period& weeks);

    const MonthGrid& Grid() const { return grid_; }
    QString Title() const { return MonthTitle(Date()); }
    QString MonthName() const { return Brevant::MonthName(Date()); }
    QString Year() const { return Date().ToString("yyyy"); }
    QStringList WeekNumbers() const;

    /// A week that the month lacks has no bars.
    const MonthViewWeek& Week(int row);
    void SetItems(Items weeks);

private:
    explicit MonthViewMonth(const MonthGrid& grid);

    MonthGrid grid_;
    Items weeks_;
};

} // namespace Brevant

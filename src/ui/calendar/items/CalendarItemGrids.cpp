/*
 * Works out which items each of three panels shows and in what box. Each `PlaceItems` casts the
 * page to the view model it needs and places nothing when there is no page or it is of another
 * kind. The placed entries point at the page's own items, so they are for use at once and not for
 * keeping. Along the way each panel also updates something for QML: the flags for items out of
 * sight, the implicit height or the texts for hidden appointments.
 */
#include "ui/calendar/items/CalendarItemGrids.h"

#include "viewmodels/calendar/MonthViewMonth.h"
#include "viewmodels/calendar/TimeGridViewModel.h"
#include "viewmodels/layout/PixelRules.h"

namespace Brevant {
namespace {

/// Keeps bars off the lines between the days and apart from each other.
QRect Inset(const QRect& bar)
{
    // The margins are left, top, right and bottom, so a bar of 100 by 20 at x 0 becomes 96 by 19
    // at x 3.
    return bar.marginsRemoved({3, 0, 1, 1});
}

} // namespace

std::vector<CalendarItemPanel::PlacedItem> RelativeCalendarItemsGrid::PlaceItems()
{
    std::vector<PlacedItem> placed;
    boxes_.clear();
    if (auto* page = qobject_cast<TimeGridViewModel*>(Page())) {
        for (const DayCalendarItemBase& item : page->CalendarItems(column_)) {
            boxes_.push_back(PixelRules::AbsolutePosition(item, size()));
            placed.push_back({&item, boxes_.back()});
        }
    }
    // Sent without a page too, since emptying the boxes can turn both flags off.
    Q_EMIT viewChanged();
    return placed;
}

bool RelativeCalendarItemsGrid::HasItemsAbove() const
{
    return std::ranges::any_of(boxes_, [this](const QRect& box) { return PixelRules::IsAboveView(box, viewTop_); });
}

bool RelativeCalendarItemsGrid::HasItemsBelow() const
{
    return std::ranges::any_of(boxes_, [this](const QRect& box) { return PixelRules::IsBelowView(box, viewBottom_); });
}

std::vector<CalendarItemPanel::PlacedItem> WholeDayCalendarItemsGrid::PlaceItems()
{
    std::vector<PlacedItem> placed;
    int rows = 0;
    if (auto* page = qobject_cast<TimeGridViewModel*>(Page())) {
        for (const WeekCalendarItem& item : page->WholeDayCalendarItems()) {
            placed.push_back({&item, Inset(PixelRules::BarRectangle(item, page->Shown().DayCount(), width(),
                                                                    PixelRules::kMinRowHeight))});
            // Rows count from 0, so items in rows 0 and 2 need a height of three rows.
            rows = std::max(rows, item.Row + 1);
        }
    }
    setImplicitHeight(rows * PixelRules::kMinRowHeight);
    return placed;
}

// Starts with one empty text per day, so QML can index the list before the first placement.
DetailedCalendarItemGrid::DetailedCalendarItemGrid(QQuickItem* parent)
    : CalendarItemPanel(parent), extraAppointments_(kDaysPerWeek)
{
}

std::vector<CalendarItemPanel::PlacedItem> DetailedCalendarItemGrid::PlaceItems()
{
    std::vector<PlacedItem> placed;
    QStringList extra(kDaysPerWeek);
    if (auto* month = qobject_cast<MonthViewMonth*>(Page())) {
        const MonthViewWeek& week = month->Week(week_);
        const int rows = PixelRules::ItemRowCount(height());
        // Rows are whole pixels high: 50 pixels over 4 rows give 12, or `kMinRowHeight` if that is
        // less.
        const double rowHeight = std::min(std::floor(height() / rows), PixelRules::kMinRowHeight);
        for (const WeekCalendarItem& item : week.CalendarItems) {
            if (item.Row < rows && item.NumberOfDays > 0)
                placed.push_back({&item, Inset(PixelRules::BarRectangle(item, kDaysPerWeek, width(), rowHeight))});
        }
        for (int day = 0; day < kDaysPerWeek; ++day)
            extra[day] = PixelRules::GetTotalString(week.TotalAppointments[day], rows);
    }
    // `std::exchange` stores the new texts and returns the old ones, so the signal goes out only
    // when they differ.
    if (std::exchange(extraAppointments_, extra) != extra)
        Q_EMIT extraAppointmentsChanged();
    return placed;
}

} // namespace Brevant

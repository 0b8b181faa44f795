/*
 * Keeps the selected date, the list and the small calendar in step. Choosing a day sets the date
 * and asks the list to scroll, while scrolling the list sets the date without asking for a scroll,
 * so the two do not drive each other in a loop.
 */
#include "ui/calendar/hosts/ListViewControl.h"

#include "common/time/Clock.h"
#include "viewmodels/layout/MonthGrid.h"

namespace Brevant {

ListViewControl::ListViewControl(const ViewContext& context)
    : BaseViewControl(ApplicationViewType::List, context), manager_(context.Model)
{
    SetMonthAndDate(Clock::Today());
    connect(Days(), &ListViewModel::daysChanged, this, &ListViewControl::scrollRequested);
    // Queued, so that the days filled first are those of the date that the view is about to be prepared for.
    QMetaObject::invokeMethod(
        this, [this] { manager_.Load(selectedDate_); }, Qt::QueuedConnection);
}

void ListViewControl::PrepareView(DateTime dt)
{
    SetMonthAndDate(dt.Date());
    Q_EMIT scrollRequested();
}

void ListViewControl::SetMonthIndex(int index)
{
    SetProperty(monthIndex_, std::clamp(index, 0, Months()->Count() - 1), &ListViewControl::monthIndexChanged);
}

int ListViewControl::SelectedDay() const
{
    // This is the cell in the month's grid, not the day of the month.
    return MonthGrid(Months()->PeriodOf(SelectedMonthIndex()).Start).CellOf(selectedDate_);
}

void ListViewControl::selectDay(ManagedViewModel* month, int day)
{
    if (month)
        PrepareView(month->Day(day));
}

void ListViewControl::scrolledTo(int row)
{
    if (row >= 0 && row < Days()->rowCount() && Days()->DateOf(row) != selectedDate_)
        SetMonthAndDate(Days()->DateOf(row));
}

void ListViewControl::SetMonthAndDate(DateTime date)
{
    const DateTime firstWithPage = Months()->PeriodOf(Months()->FirstValidIndex()).Start;
    // A date before the first month with a page is raised to that month's start. The date must be
    // set first, as the index on the next line is worked out from it.
    SetProperty(selectedDate_, std::max(date, firstWithPage), &ListViewControl::selectedDateChanged);
    SetMonthIndex(SelectedMonthIndex());
}

} // namespace Brevant

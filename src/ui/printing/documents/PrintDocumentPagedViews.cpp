/*
 * Builds the printed sheets of the day, week, month and year views. The constructor walks the
 * range period by period, fetches the items of all sheets with one query and stores them as
 * arranged by Page::Build. Painting makes a fresh view model from the stored date and items and
 * hands it to the PaintPage overload for its type. pageDates_ and items_ run in parallel, so a
 * page number indexes both.
 */
#include "ui/printing/documents/PrintDocumentPagedViews.h"

#include "common/time/DateTimeExtensions.h"
#include "viewmodels/calendar/CalendarItemQuery.h"

namespace Brevant {
namespace {

/// The day, week, month or year that a date lies in.
template <class Page>
Period PeriodOf(DateTime date)
{
    if constexpr (std::is_same_v<Page, DayViewDay>)
        return {date, date.AddDays(1)};
    else if constexpr (std::is_same_v<Page, WeekViewWeek>)
        return {GetFirstDayOfWeek(date), GetFirstDayOfWeek(date).AddDays(kDaysPerWeek)};
    else if constexpr (std::is_same_v<Page, MonthViewMonth>)
        return {GetFirstDayOfMonth(date), GetFirstDayOfMonth(date).AddMonths(1)};
    else
        return {{date.Year(), 1, 1}, DateTime(date.Year(), 1, 1).AddYears(1)};
}

template <class Page>
Period ShownDays(DateTime date)
{
    if constexpr (std::is_same_v<Page, MonthViewMonth>)
        return {MonthGrid(date).FirstDayOfMonthFirstWeek, MonthGrid(date).End()};
    else
        return PeriodOf<Page>(date);
}

/// The items of each period, from one query. The periods are in order, and may overlap.
std::vector<std::vector<ICalendarItem>> QueryByPeriod(Model& model, const std::vector<Period>& periods)
{
    std::vector<std::vector<ICalendarItem>> itemsByPeriod(periods.size());
    if (periods.empty())
        return itemsByPeriod;
    for (const ICalendarItem& item : QueryCalendarItems(model, {periods.front().Start, periods.back().End})) {
        // The first period that ends after the item starts; from there the item is copied to each
        // period until one does not overlap it. Month grids can share days, so one item may land
        // on two sheets.
        auto period = std::ranges::upper_bound(periods, item.StartDateTime, {}, &Period::End);
        for (; period != periods.end() && Overlaps(item, *period); ++period)
            itemsByPeriod[period - periods.begin()].push_back(item);
    }
    return itemsByPeriod;
}

} // namespace

template <class Page>
PrintDocumentPagedView<Page>::PrintDocumentPagedView(Model& model, DateTime start, DateTime end)
{
    std::vector<Period> shown;
    // The start is moved back to the start of its period, and the end counts: months from 15
    // January to 1 March at 0:00 give three sheets.
    for (DateTime date = PeriodOf<Page>(start.Date()).Start; date <= end; date = PeriodOf<Page>(date).End) {
        pageDates_.push_back(date);
        shown.push_back(ShownDays<Page>(date));
    }
    // The size of items_ before the push is the index of the current period.
    for (const auto& items : QueryByPeriod(model, shown))
        items_.push_back(Page::Build(items, shown[items_.size()]));
}

template <class Page>
QPageLayout::Orientation PrintDocumentPagedView<Page>::DefaultPrintOrientation() const
{
    return std::is_same_v<Page, DayViewDay> ? QPageLayout::Portrait : QPageLayout::Landscape;
}

template <class Page>
void PrintDocumentPagedView<Page>::PaintPageContent(Paper& paper, QSizeF area, int page) const
{
    Page viewModel(pageDates_[page]);
    viewModel.SetItems(items_[page]);
    PaintPage(paper, area, viewModel);
}

template class PrintDocumentPagedView<DayViewDay>;
template class PrintDocumentPagedView<WeekViewWeek>;
template class PrintDocumentPagedView<MonthViewMonth>;
template class PrintDocumentPagedView<YearViewYear>;

} // namespace Brevant

/*
 * Turns the list view's days into pages by filling each from the top and starting another when a
 * day does not fit. Month rows in the input are not copied; they are remembered and written again
 * as headings where a day follows. The pages are kept until the paper's height changes.
 */
#include "ui/printing/documents/PrintDocumentListView.h"

#include "common/settings/ApplicationSettings.h"
#include "ui/printing/pages/PrintedPages.h"
#include "viewmodels/calendar/CalendarItemQuery.h"
#include "viewmodels/calendar/ListViewModelManager.h"

namespace Brevant {
namespace {

class ListPaginator
{
public:
    explicit ListPaginator(double pageHeight) : pageHeight_(pageHeight) {}

    // A day that does not fit in the room left moves to a new page as a whole; only one that
    // outgrows a page is split.
    void Add(const ListViewDay& day, bool startsMonth)
    {
        // The first day of a month needs room for the month's heading as well as its own.
        const int headings = startsMonth ? 2 : 1;
        if (pages_.empty() ||
            headings * kHeaderContainerHeight + day.CalendarItems.size() * kItemContainerHeight > room_)
            StartPage(day.Date);
        else if (startsMonth)
            AddHeading(day.Date, true);

        AddHeading(day.Date, false);
        for (const ListViewCalendarItem& item : day.CalendarItems) {
            // An item goes under a fresh heading even without room for it, so a very low page
            // still takes one item and no heading stands alone.
            if (kItemContainerHeight > room_ && !pages_.back().back().CalendarItems.empty()) {
                // The rest of a split day repeats both month and day headings.
                StartPage(day.Date);
                AddHeading(day.Date, false);
            }
            pages_.back().back().CalendarItems.push_back(item);
            room_ -= kItemContainerHeight;
        }
    }

    std::vector<ListViewDayList> TakePages() { return std::move(pages_); }

private:
    // Each page opens with the month, so `Add` writes that heading itself only in the middle of a
    // page.
    void StartPage(DateTime date)
    {
        pages_.emplace_back();
        room_ = pageHeight_;
        AddHeading(date, true);
    }

    void AddHeading(DateTime date, bool isMonth)
    {
        pages_.back().push_back({.Date = date, .MonthVisible = isMonth});
        room_ -= kHeaderContainerHeight;
    }

    double pageHeight_;
    // Zero until the first page is started.
    double room_ = 0;
    std::vector<ListViewDayList> pages_;
};

} // namespace

std::vector<ListViewDayList> PaginateList(const ListViewDayList& days, double pageHeight)
{
    ListPaginator paginator(pageHeight);
    bool startsMonth = false;
    for (const ListViewDay& day : days) {
        // A month row only sets the flag for the next day, so a month without days prints nothing.
        if (!day.MonthVisible)
            paginator.Add(day, startsMonth);
        startsMonth = day.MonthVisible;
    }
    return paginator.TakePages();
}

PrintDocumentListView::PrintDocumentListView(Model& model, DateTime start, DateTime end)
{
    // `end` is the last day printed, while the period ends at the start of the day after it: 3 to
    // 5 March ends at 6 March.
    const Period period{start.Date(), end.Date().AddDays(1)};
    days_ = ListViewModelManager::BuildDays(QueryCalendarItems(model, period), period,
                                            ApplicationSettings::Instance().ShowEmptyDaysInListView());
}

int PrintDocumentListView::Paginate(QSizeF area)
{
    // `exchange` stores the new height and yields the old one. Width plays no part in the
    // division, so a change of width alone keeps the pages.
    if (std::exchange(pageHeight_, area.height()) != area.height())
        pages_ = PaginateList(days_, area.height());
    return int(pages_.size());
}

void PrintDocumentListView::PaintPageContent(Paper& paper, QSizeF area, int page) const
{
    // `page` indexes the result of the latest `Paginate`, which must have run first.
    PaintPage(paper, area, pages_[page]);
}

} // namespace Brevant

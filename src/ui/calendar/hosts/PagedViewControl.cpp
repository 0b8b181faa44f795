/*
 * Moves a view through a collection of pages by index and switches it between one page and a grid
 * of months. Showing a date means looking up its page, clamping the index and zooming in; the
 * selected date and the range for printing are read back from that page's period. The day, week
 * and year views make their own collection, while the month view pages through the months of the
 * context.
 */
#include "ui/calendar/hosts/PagedViewControl.h"

#include "common/logging/QuillonAnalytics.h"
#include "common/time/Clock.h"

namespace Brevant {
namespace {

using Unit = VirtualCollection::Unit;

std::shared_ptr<VirtualCollection> NewPages(const ViewContext& context, Unit unit)
{
    return std::make_shared<VirtualCollection>(context.Model, unit);
}

} // namespace

// `pages_` is declared before `currentIndex_`, so it is filled when the index is looked up.
// Swapping the two members would read a pointer that is not yet constructed.
PagedViewControl::PagedViewControl(ApplicationViewType type, const ViewContext& context,
                                   std::shared_ptr<VirtualCollection> pages)
    : BaseViewControl(type, context), pages_(std::move(pages)), currentIndex_(pages_->IndexOf(Clock::Today()))
{
}

void PagedViewControl::PrepareView(DateTime dt)
{
    SetCurrentIndex(pages_->IndexOf(dt));
    zoomIn();
}

DateTime PagedViewControl::GetSelectedDateTime() const
{
    const DateTime today = Clock::Today();
    return CurrentPeriod().Contains(today) ? today : CurrentPeriod().Start;
}

DateTime PagedViewControl::GetAddAppointmentDateTime() const
{
    // On 10 June, the page of 1 to 7 June selects 1 June, which is raised to 10 June. A later page
    // keeps its first day.
    return std::max(GetSelectedDateTime(), Clock::Today());
}

std::pair<DateTime, DateTime> PagedViewControl::GetViewDateRange() const
{
    // `End` is the day after the last one: a period from 1 June to 1 July gives 1 to 30 June.
    return {CurrentPeriod().Start, CurrentPeriod().End.AddDays(-1)};
}

void PagedViewControl::SetCurrentIndex(int index)
{
    SetProperty(currentIndex_, std::clamp(index, 0, pages_->Count() - 1), &PagedViewControl::currentIndexChanged);
}

void PagedViewControl::zoomOut(bool portrait)
{
    if (zoomedOut_)
        return;
    const int shown = Months()->IndexOf(CurrentPeriod().Start);
    // With month 5 shown, the grid starts at 5 in portrait and at 4 in landscape, but not before
    // the first valid month. The index is set before the flag because `zoomedOutChanged` announces
    // both.
    zoomedOutIndex_ = std::max(portrait ? shown : shown - 1, Months()->FirstValidIndex());
    SetProperty(zoomedOut_, true, &PagedViewControl::zoomedOutChanged);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UISemanticZoom,
                                 EnumName(ViewType()) + "View");
}

void PagedViewControl::zoomIn()
{
    SetProperty(zoomedOut_, false, &PagedViewControl::zoomedOutChanged);
}

void PagedViewControl::zoomInOn(ManagedViewModel* month, int day)
{
    if (month && zoomedOut_)
        PrepareView(day < 0 ? month->Date() : month->Day(day));
}

DayViewControl::DayViewControl(const ViewContext& context)
    : PagedViewControl(ApplicationViewType::Day, context, NewPages(context, Unit::Day))
{
}

WeekViewControl::WeekViewControl(const ViewContext& context)
    : PagedViewControl(ApplicationViewType::Week, context, NewPages(context, Unit::Week))
{
}

MonthViewControl::MonthViewControl(const ViewContext& context)
    : PagedViewControl(ApplicationViewType::Month, context, context.Months)
{
}

YearViewControl::YearViewControl(const ViewContext& context)
    : PagedViewControl(ApplicationViewType::Year, context, NewPages(context, Unit::Year)),
      savedDateTime_(Clock::Today())
{
}

void YearViewControl::PrepareView(DateTime dt)
{
    savedDateTime_ = dt;
    PagedViewControl::PrepareView(dt);
}

DateTime YearViewControl::GetSelectedDateTime() const
{
    return CurrentPeriod().Contains(savedDateTime_) ? savedDateTime_ : CurrentPeriod().Start;
}

void YearViewControl::openMonth(ManagedViewModel* year, int month)
{
    if (year)
        NavigateToView(ApplicationViewType::Month, year->Date().AddMonths(month));
}

} // namespace Brevant

#pragma once

#include "model/sync/UpdateRange.h"
#include "viewmodels/ViewModelManager.h"
#include "viewmodels/calendar/CalendarItemQuery.h"
#include "viewmodels/calendar/MonthViewMonth.h"
#include "viewmodels/calendar/TimeGridViewModel.h"
#include "viewmodels/calendar/YearViewYear.h"

namespace Brevant {

/// Owns one page and fills it with one query. A change only marks the page, so pages that nobody shows cost nothing.
template <class Page>
class PageViewModelManager : public ViewModelManager
{
public:
    /// `dt` is any moment of the page.
    PageViewModelManager(Model& model, DateTime dt) : ViewModelManager(model), viewModel_(dt)
    {
        connect(&viewModel_, &Page::calendarItemDataNeeded, this, &PageViewModelManager::OnCalendarItemDataNeeded);
    }

    Page& ViewModel() { return viewModel_; }

    /// What the page shows. Blocks, and is safe on any thread.
    static typename Page::Items BuildCalendarItems(Model& model, const Period& shown)
    {
        return Page::Build(QueryCalendarItems(model, shown), shown);
    }

private:
    bool IsAffectedBy(const UpdateRange& range) const override
    {
        return range.IsUpdated(viewModel_.Shown().Start, viewModel_.Shown().End);
    }

    void InvalidateCalendarItems() override { viewModel_.Invalidate(); }
    /// A page that has never been filled is tried again when it is next read.
    void FirstFillFailed() override { viewModel_.AskAgain(); }

    void OnCalendarItemDataNeeded()
    {
        FillInBackground([this, &model = model_, shown = viewModel_.Shown()]() -> Store {
            return
                [this, items = BuildCalendarItems(model, shown)]() mutable { viewModel_.SetItems(std::move(items)); };
        });
    }

    Page viewModel_;
};

class DayViewModelManager final : public PageViewModelManager<DayViewDay>
{
    using PageViewModelManager::PageViewModelManager;
};

class WeekViewModelManager final : public PageViewModelManager<WeekViewWeek>
{
    using PageViewModelManager::PageViewModelManager;
};

class MonthViewModelManager final : public PageViewModelManager<MonthViewMonth>
{
    using PageViewModelManager::PageViewModelManager;
};

class YearViewModelManager final : public PageViewModelManager<YearViewYear>
{
    using PageViewModelManager::PageViewModelManager;
};

} // namespace Brevant

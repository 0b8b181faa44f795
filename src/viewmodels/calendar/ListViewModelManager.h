#pragma once

#include "model/items/CalendarItem.h"
#include "viewmodels/ViewModelManager.h"
#include "viewmodels/calendar/ListViewModel.h"
#include "viewmodels/calendar/ManagedViewModel.h"

#include <span>

namespace Brevant {

/// Fills the list with every day of the store's expansion window, and again after every change.
class ListViewModelManager final : public ViewModelManager
{
public:
    explicit ListViewModelManager(Model& model);

    ListViewModel& ViewModel() { return viewModel_; }

    /// Fills in the background: first the weeks from that date on, so that they show at once, and then all days.
    void Load(DateTime firstShown);

    /// An item has an entry on each of its days. The items must be in the order of `QueryCalendarItems`.
    static ListViewDayList BuildDays(std::span<const ICalendarItem> items, const Period& period, bool showEmptyDays);

private:
    bool IsAffectedBy(const UpdateRange& range) const override;
    void InvalidateCalendarItems() override;
    /// A list that has never been filled is tried again when it is next read.
    void FirstFillFailed() override { viewModel_.AskAgain(); }
    void UpdateCalendarItems();

    ListViewModel viewModel_;
    bool loaded_ = false;
    DateTime firstShown_;
};

} // namespace Brevant

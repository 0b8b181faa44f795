#pragma once

#include "viewmodels/ViewModelManager.h"
#include "viewmodels/overlays/SearchResultsViewModel.h"

namespace Brevant {

/// Runs searches, and repeats the last one when the category filter or a colour changes. It does not follow changes to
/// the items, so the results hold still while the user goes through them.
class SearchViewModelManager final : public ViewModelManager
{
public:
    explicit SearchViewModelManager(Model& model);

    SearchResultsViewModel& ViewModel() { return viewModel_; }

    /// Only the latest search gets to show its results. An empty text clears them.
    void Search(const QString& searchText, bool future);

private:
    bool IsAffectedBy(const UpdateRange&) const override { return false; }
    void InvalidateCalendarItems() override;
    std::function<Store()> BuildSearch();

    SearchResultsViewModel viewModel_;
    QString searchText_;
    bool future_ = true;
    EventSubscription calendarColorChanged_;
};

} // namespace Brevant

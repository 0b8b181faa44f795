#pragma once

#include "common/async/Event.h"

#include <mutex>
#include <vector>

namespace Brevant {

/// The category filter of the views. Safe on any thread: the GUI changes it while queries read it.
class ViewSettings
{
public:
    ViewSettings() = default;
    explicit ViewSettings(std::vector<int> excludedCategories);

    /// The ids of the categories that the views leave out.
    std::vector<int> ExcludedCategories() const;

    bool IsChecked(int categoryID) const;

    /// Shows or hides a category and stores the filter in the settings.
    void SetState(int categoryID, bool isChecked);

    /// Raised on the changing thread, only when the filter really changed.
    Event<> ExcludedCategoriesChanged;

private:
    mutable std::mutex mutex_;
    std::vector<int> excludedCategories_;
};

} // namespace Brevant

/*
 * Keeps the excluded category ids in memory under a mutex and writes them through to the
 * application settings on SetState. Readers get a copy of the list and need no lock to work with
 * it.
 */
#include "common/settings/ViewSettings.h"

#include "common/settings/ApplicationSettings.h"

#include <algorithm>

namespace Brevant {

ViewSettings::ViewSettings(std::vector<int> excludedCategories) : excludedCategories_(std::move(excludedCategories)) {}

std::vector<int> ViewSettings::ExcludedCategories() const
{
    const std::scoped_lock lock(mutex_);
    return excludedCategories_;
}

bool ViewSettings::IsChecked(int categoryID) const
{
    const std::scoped_lock lock(mutex_);
    return std::ranges::count(excludedCategories_, categoryID) == 0;
}

void ViewSettings::SetState(int categoryID, bool isChecked)
{
    std::unique_lock lock(mutex_);
    std::vector<int> excluded = excludedCategories_;
    if (isChecked)
        std::erase(excluded, categoryID);
    else if (std::ranges::count(excluded, categoryID) == 0)
        excluded.push_back(categoryID);
    // Stored first: if this throws, the filter in memory stays as it was and no event is raised.
    ApplicationSettings::Instance().ExcludedCategories.Set(excluded);
    const bool changed = std::exchange(excludedCategories_, excluded) != excluded;
    // A handler that calls IsChecked on this thread would deadlock if the lock were still held.
    lock.unlock();

    if (changed)
        ExcludedCategoriesChanged.Raise();
}

} // namespace Brevant

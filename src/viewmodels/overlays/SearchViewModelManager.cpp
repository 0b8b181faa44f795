#include "viewmodels/overlays/SearchViewModelManager.h"

#include "common/async/Worker.h"
#include "model/Model.h"

namespace Brevant {

SearchViewModelManager::SearchViewModelManager(Model& model)
    : ViewModelManager(model),
      calendarColorChanged_(SubscribeOnGui(model.CalendarColorChanged, this, [this] { InvalidateCalendarItems(); }))
{
}

void SearchViewModelManager::Search(const QString& searchText, bool future)
{
    searchText_ = searchText;
    future_ = future;
    FillAskedFor(BuildSearch());
}

void SearchViewModelManager::InvalidateCalendarItems()
{
    FillInBackground(BuildSearch());
}

std::function<ViewModelManager::Store()> SearchViewModelManager::BuildSearch()
{
    return [this, &model = model_, text = searchText_, future = future_]() -> Store {
        std::optional<std::vector<ICalendarItem>> items;
        if (!text.isEmpty())
            items = model.SearchCalendarItems(text, future, SearchResultsViewModel::MaxResultCount);
        return [this, items] { viewModel_.SetResults(items); };
    };
}

} // namespace Brevant

#include "viewmodels/status/MenuBadgeViewModelManager.h"

#include "model/Model.h"

namespace Brevant {

void MenuBadgeViewModelManager::InvalidateCalendarItems()
{
    FillQuietly([this, &model = model_]() -> Store {
        return [this, count = model.GetInvitesUnansweredCount()] { viewModel_.SetInvitesUnansweredCount(count); };
    });
}

} // namespace Brevant

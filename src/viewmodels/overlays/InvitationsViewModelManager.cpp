#include "viewmodels/overlays/InvitationsViewModelManager.h"

#include "model/Model.h"

namespace Brevant {

InvitationsViewModelManager::InvitationsViewModelManager(Model& model) : ViewModelManager(model)
{
    connect(&viewModel_, &InvitationsViewModel::dataNeeded, this,
            &InvitationsViewModelManager::InvalidateCalendarItems);
    InvalidateCalendarItems();
}

bool InvitationsViewModelManager::IsAffectedBy(const UpdateRange& range) const
{
    return !range.IsNone();
}

void InvitationsViewModelManager::InvalidateCalendarItems()
{
    FillInBackground([this, &model = model_]() -> Store {
        return [this, unanswered = model.GetInvitesUnanswered(), declined = model.GetInvitesDeclined()] {
            viewModel_.SetInvitations(unanswered, declined);
        };
    });
}

} // namespace Brevant

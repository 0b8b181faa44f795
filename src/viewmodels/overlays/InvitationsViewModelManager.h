#pragma once

#include "viewmodels/ViewModelManager.h"
#include "viewmodels/overlays/InvitationsViewModel.h"

namespace Brevant {

/// Fills the unanswered and the declined invitations, and again after every change to an appointment or the filter.
class InvitationsViewModelManager final : public ViewModelManager
{
public:
    explicit InvitationsViewModelManager(Model& model);

    InvitationsViewModel& ViewModel() { return viewModel_; }

private:
    bool IsAffectedBy(const UpdateRange& range) const override;
    void InvalidateCalendarItems() override;

    InvitationsViewModel viewModel_;
};

} // namespace Brevant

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
    /// Lists that have never been filled are tried again when they are next read.
    void FirstFillFailed() override { viewModel_.AskAgain(); }

    InvitationsViewModel viewModel_;
};

} // namespace Brevant

#pragma once

#include "common/binding/BindableBase.h"
#include "viewmodels/ViewModelManager.h"

#include <QtQml/qqmlregistration.h>

namespace Brevant {

/// The number of unanswered invitations, and where the menu shows it.
class MenuBadgeViewModel : public BindableBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has the only one")
    Q_PROPERTY(int invitesUnansweredCount READ InvitesUnansweredCount NOTIFY changed)
    Q_PROPERTY(
        bool hamburgerMenuVisibility READ HamburgerMenuVisibility WRITE SetHamburgerMenuVisibility NOTIFY changed)
    Q_PROPERTY(int hamburgerCount READ HamburgerCount NOTIFY changed)

public:
    int InvitesUnansweredCount() const { return count_; }
    void SetInvitesUnansweredCount(int count) { SetProperty(count_, count, &MenuBadgeViewModel::changed); }
    bool HamburgerMenuVisibility() const { return menuVisible_; }
    void SetHamburgerMenuVisibility(bool visible) { SetProperty(menuVisible_, visible, &MenuBadgeViewModel::changed); }
    /// The menu button carries the number only while the menu is closed.
    int HamburgerCount() const { return menuVisible_ ? 0 : count_; }

Q_SIGNALS:
    void changed();

private:
    int count_ = 0;
    bool menuVisible_ = true;
};

/// Counts the unanswered invitations again after every update of the model; it does not count before the first.
class MenuBadgeViewModelManager final : public ViewModelManager
{
public:
    explicit MenuBadgeViewModelManager(Model& model) : ViewModelManager(model) {}

    MenuBadgeViewModel& ViewModel() { return viewModel_; }

private:
    bool IsAffectedBy(const UpdateRange&) const override { return true; }
    void InvalidateCalendarItems() override;

    MenuBadgeViewModel viewModel_;
};

} // namespace Brevant

#pragma once

#include <QCoroTask>
#include <functional>

namespace Brevant {

/// Shows the promotion dialogs. Each gets the way to the start-up dialog settings, where the user can switch them off.
class PromoDialogManager
{
public:
    explicit PromoDialogManager(std::function<void()> showStartupDialogSettings)
        : showStartupDialogSettings_(std::move(showStartupDialogSettings))
    {
    }

    /// Each completes once its dialog has closed. The promotion of Ardelle and the review request, which nobody asked
    /// for, are not shown when they have nothing to offer in this deployment, and complete at once.
    QCoro::Task<> ShowNewFeaturesDialogAndWait();
    QCoro::Task<> ShowHalvernIntegrationDialogAndWait();
    QCoro::Task<> ShowReviewApplicationDialogAndWait();
    /// For a user who asked for tasks: it says what would show them, even where it cannot offer a way to get it.
    void ShowHalvernIntegrationDialog();

private:
    std::function<void()> showStartupDialogSettings_;
};

} // namespace Brevant

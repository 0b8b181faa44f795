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

    /// Each completes once its dialog has closed.
    QCoro::Task<> ShowNewFeaturesDialogAndWait();
    QCoro::Task<> ShowHalvernIntegrationDialogAndWait();
    QCoro::Task<> ShowReviewApplicationDialogAndWait();
    void ShowHalvernIntegrationDialog();

private:
    std::function<void()> showStartupDialogSettings_;
};

} // namespace Brevant

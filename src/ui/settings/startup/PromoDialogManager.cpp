#include "ui/settings/startup/PromoDialogManager.h"

#include "ui/settings/startup/PromoDialogs.h"

namespace Brevant {

QCoro::Task<> PromoDialogManager::ShowNewFeaturesDialogAndWait()
{
    NewFeaturesDialog dialog(showStartupDialogSettings_);
    co_await dialog.ShowAndWait();
}

QCoro::Task<> PromoDialogManager::ShowHalvernIntegrationDialogAndWait()
{
    if (!HalvernIntegrationDialog::HasSomethingToOffer())
        co_return;
    HalvernIntegrationDialog dialog(showStartupDialogSettings_);
    co_await dialog.ShowAndWait();
}

QCoro::Task<> PromoDialogManager::ShowReviewApplicationDialogAndWait()
{
    if (!ReviewApplicationDialog::HasSomethingToOffer())
        co_return;
    ReviewApplicationDialog dialog(showStartupDialogSettings_);
    co_await dialog.ShowAndWait();
}

void PromoDialogManager::ShowHalvernIntegrationDialog()
{
    Fennick::ShowDetached<HalvernIntegrationDialog>(showStartupDialogSettings_);
}

} // namespace Brevant

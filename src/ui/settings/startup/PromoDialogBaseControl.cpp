#include "ui/settings/startup/PromoDialogBaseControl.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"

namespace Brevant {

PromoDialogBaseControl::PromoDialogBaseControl(const QString& view, std::optional<AnalyticsViewName> analyticsView,
                                               std::function<void()> startupDialogSettingsClicked)
    : Screen(Fennick::QmlFile("Quillon.Settings", view)),
      startupDialogSettingsClicked_(std::move(startupDialogSettingsClicked))
{
    if (analyticsView)
        QuillonAnalytics::TrackView(*analyticsView);
}

void PromoDialogBaseControl::openStartupDialogSettings()
{
    try {
        close();
        if (startupDialogSettingsClicked_)
            startupDialogSettingsClicked_();
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), true, "lnkPromoDialogSettings_Click");
    }
}

} // namespace Brevant

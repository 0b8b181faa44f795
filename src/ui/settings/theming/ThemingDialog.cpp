#include "ui/settings/theming/ThemingDialog.h"

#include "common/logging/QuillonAnalytics.h"

namespace Brevant {

ThemingDialog::ThemingDialog(Fennick::IMainPageHelper& mainPage)
    : Screen(Fennick::QmlFile("Quillon.Settings", "ThemingDialogView")), themingVM_(mainPage)
{
    QuillonAnalytics::TrackView(AnalyticsViewName::ThemingDialog);
    connect(this, &Screen::Closed, &themingVM_, &ThemingVM::traceChosenTheme);
}

void ThemingDialog::Show(Fennick::IMainPageHelper& mainPage)
{
    Fennick::ShowDetached<ThemingDialog>(mainPage);
}

} // namespace Brevant

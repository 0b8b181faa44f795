#include "ui/settings/startup/FirstStartupDialog.h"

namespace Brevant {

FirstStartupDialog::FirstStartupDialog(Fennick::IMainPageHelper& mainPage)
    : Screen(Fennick::QmlFile("Quillon.Settings", "FirstStartupDialogView")), themingVM_(mainPage)
{
    themingVM_.SetFailuresAreFatal(false);
}

void FirstStartupDialog::next()
{
    themingVM_.traceChosenTheme();
    close();
}

} // namespace Brevant

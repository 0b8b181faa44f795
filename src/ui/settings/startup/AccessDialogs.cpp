#include "ui/settings/startup/AccessDialogs.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"

namespace Brevant {

LockScreenAccessDialog::LockScreenAccessDialog()
    : LockScreenAccessDialog(
          AnalyticsViewName::LockScreenAccessDialog,
          {Localizer::GetString("LockScreenAccessDialog\\Title"), Localizer::GetString("txtLockScreenAccess\\Text")})
{
}

LockScreenAccessDialog::LockScreenAccessDialog(AnalyticsViewName view, Texts texts)
    : Screen(Fennick::QmlFile("Quillon.Settings", "AccessDialogView")), texts_(std::move(texts))
{
    QuillonAnalytics::TrackView(view);
}

bool LockScreenAccessDialog::HasSettingsLink()
{
    return !QuillonUrl::SetLockscreen().isEmpty();
}

void LockScreenAccessDialog::openSettings()
{
    try {
        WebBrowser::OpenUrl(QuillonUrl::SetLockscreen());
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), false, "btnLockScreenAccess_Click");
    }
}

BackgroundSyncPermissionDialog::BackgroundSyncPermissionDialog()
    : LockScreenAccessDialog(AnalyticsViewName::BackgroundSyncPermissionDialog,
                             {Localizer::GetString("BackgroundSyncPermissionDialog\\Title"),
                              Localizer::GetString("txtBackgroundSyncPermission\\Text")})
{
}

void BackgroundSyncPermissionDialog::Show()
{
    Fennick::ShowDetached<BackgroundSyncPermissionDialog>();
}

} // namespace Brevant

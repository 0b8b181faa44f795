#include "ui/settings/sidebars/menus/OptionsSettingsSideBar.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"

#include <QGuiApplication>

namespace Brevant {
namespace {

void OpenLockScreenSettings()
{
    try {
        WebBrowser::OpenUrl(QuillonUrl::SetLockscreen());
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "btnLockScreen_Click");
    }
}

} // namespace

OptionsSettingsSideBar::OptionsSettingsSideBar(const SettingsDialogs& dialogs) : SettingsSideBar("Options")
{
    constexpr auto closes = Leaving::ClosesFirst;
    const auto emitting = [this](void (OptionsSettingsSideBar::*signal)(), std::optional<AnalyticsViewName> view = {}) {
        return [this, signal, view] {
            Q_EMIT(this->*signal)();
            if (view)
                QuillonAnalytics::TrackView(*view);
        };
    };

    AddEntry("btnViewOptions", "btnViewOptions\\Content", "eye", closes,
             emitting(&OptionsSettingsSideBar::ViewSettingsRequested));
    AddEntry("btnAppointmentOptions", "btnAppointmentOptions\\Content", "calendar-plus", closes,
             emitting(&OptionsSettingsSideBar::AppointmentSettingsRequested));
    AddEntry("btnColors", "btnColors\\Content", "palette", closes,
             emitting(&OptionsSettingsSideBar::ColorSettingsRequested, AnalyticsViewName::ColorSettings));
    if (dialogs.ShowTheming)
        AddEntry("btnTheming", "btnTheming\\Content", "brush", Leaving::Stays, dialogs.ShowTheming);
    AddEntry("btnReminders", "btnReminders\\Content", "bell", closes,
             emitting(&OptionsSettingsSideBar::ReminderSettingsRequested));
    AddEntry("btnSynchronisation", "btnSynchronisation\\Content", "arrow-repeat", closes,
             emitting(&OptionsSettingsSideBar::SynchronisationSettingsRequested));
    AddEntry("btnLiveTile", "btnLiveTile\\Content", "window-stack", closes,
             emitting(&OptionsSettingsSideBar::LiveTileSettingsRequested, AnalyticsViewName::LiveTileSettings));
    if (!QuillonUrl::SetLockscreen().isEmpty())
        AddEntry("btnLockScreen", "btnLockScreen\\Content", "lock", Leaving::Stays, OpenLockScreenSettings);
    if (dialogs.ShowEmojiSettings)
        AddEntry("btnEmojiOptions", "btnEmojiOptions\\Content", "emoji-smile", Leaving::Stays,
                 dialogs.ShowEmojiSettings);
    AddEntry(
        "btnStartupDialogs", "btnStartupDialogs\\Content", "window", closes,
        emitting(&OptionsSettingsSideBar::StartupDialogsSettingsRequested, AnalyticsViewName::StartupDialogsSettings));
    AddEntry("btnSecurity", "btnSecurity\\Content", "shield-lock", closes,
             emitting(&OptionsSettingsSideBar::SecuritySettingsRequested));
    AddEntry("btnDebugOptions", "btnDebugOptions\\Content", "bug", Leaving::Stays, [this] { OpenDebugOptions(); });
}

// The debug settings are hidden: they open with Ctrl held, and then directly once they are on.
void OptionsSettingsSideBar::OpenDebugOptions()
{
    const bool controlHeld = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    close();
    if (ApplicationSettings::Instance().DebugIsOn() || controlHeld)
        Q_EMIT DebugSettingsRequested();
}

} // namespace Brevant

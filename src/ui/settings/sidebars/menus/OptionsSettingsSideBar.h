#pragma once

#include "ui/settings/SettingsDialogs.h"
#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

/// The menu of the option groups. The theming, emoji and lock-screen entries open over it and leave it open.
class OptionsSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    explicit OptionsSettingsSideBar(const SettingsDialogs& dialogs);

Q_SIGNALS:
    void ViewSettingsRequested();
    void AppointmentSettingsRequested();
    void ColorSettingsRequested();
    void ReminderSettingsRequested();
    void SynchronisationSettingsRequested();
    void SecuritySettingsRequested();
    void LiveTileSettingsRequested();
    void StartupDialogsSettingsRequested();
    void DebugSettingsRequested();

private:
    void OpenDebugOptions();
};

} // namespace Brevant

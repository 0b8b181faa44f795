/*
 * Opens the settings side bars and leads from one to the next. A Show method builds a side bar,
 * connects the requests it can make, and passes it to Open with the method for the back button and
 * a view to report, if any. Open shows the side bar, counts it and starts its loading; OnClosed
 * counts down and resets the main page's view after the last. The manager hands each side bar
 * over, so going back builds a new one.
 */
#include "ui/settings/SettingsSideBarManager.h"

#include "common/async/Detached.h"
#include "common/logging/QuillonAnalytics.h"
#include "control/BrevantApplication.h"
#include "ui/accounts/AccountDialogs.h"
#include "ui/settings/sidebars/menus/AboutSettingsSideBar.h"
#include "ui/settings/sidebars/menus/AccountsSettingsSideBar.h"
#include "ui/settings/sidebars/menus/MainSettingsSideBar.h"
#include "ui/settings/sidebars/menus/OptionsSettingsSideBar.h"
#include "ui/settings/sidebars/options/AppointmentOptionsSettingsSideBar.h"
#include "ui/settings/sidebars/options/ColorSettingsSideBar.h"
#include "ui/settings/sidebars/options/DebugSettingsSideBar.h"
#include "ui/settings/sidebars/options/LiveTileSettingsSideBar.h"
#include "ui/settings/sidebars/options/RemindersSettingsSideBar.h"
#include "ui/settings/sidebars/options/SecurityOptionsSettingsSideBar.h"
#include "ui/settings/sidebars/options/StartupDialogsSettingsSideBar.h"
#include "ui/settings/sidebars/options/SyncOptionsSettingsSideBar.h"
#include "ui/settings/sidebars/options/ViewOptionsSettingsSideBar.h"

namespace Brevant {

using Manager = SettingsSideBarManager;
using enum AnalyticsViewName;

SettingsSideBarManager::SettingsSideBarManager(BrevantApplication& application, Fennick::IMainPageHelper& mainPage,
                                               AccountDialogs& accountDialogs, SettingsDialogs dialogs)
    : application_(application), mainPage_(mainPage), accountDialogs_(accountDialogs), dialogs_(std::move(dialogs))
{
}

void SettingsSideBarManager::ShowMainSettings()
{
    auto sideBar = std::make_unique<MainSettingsSideBar>();
    connect(sideBar.get(), &MainSettingsSideBar::AccountSettingsClicked, this, &Manager::ShowAccountSettings);
    connect(sideBar.get(), &MainSettingsSideBar::OptionsSettingsClicked, this, &Manager::ShowOptionsSettings);
    connect(sideBar.get(), &MainSettingsSideBar::AboutSettingsClicked, this, &Manager::ShowAboutSettings);
    Open(std::move(sideBar), &Manager::ShowMainSettings, MainSettings);
}

// Back from here leads to the main settings, while the side bars opened from here lead back to
// this one.
void SettingsSideBarManager::ShowOptionsSettings()
{
    auto sideBar = std::make_unique<OptionsSettingsSideBar>(dialogs_);
    OptionsSettingsSideBar* options = sideBar.get();
    connect(options, &OptionsSettingsSideBar::ViewSettingsRequested, this, &Manager::ShowViewSettings);
    connect(options, &OptionsSettingsSideBar::AppointmentSettingsRequested, this, &Manager::ShowAppointmentSettings);
    // The options side bar reports these two views itself.
    connect(options, &OptionsSettingsSideBar::ColorSettingsRequested, this, &Manager::OpenColorSettings);
    connect(options, &OptionsSettingsSideBar::LiveTileSettingsRequested, this, &Manager::ShowLiveTileSettings);
    connect(options, &OptionsSettingsSideBar::ReminderSettingsRequested, this, &Manager::ShowReminderSettings);
    connect(options, &OptionsSettingsSideBar::SynchronisationSettingsRequested, this,
            &Manager::ShowSynchronisationSettings);
    connect(options, &OptionsSettingsSideBar::SecuritySettingsRequested, this, &Manager::ShowSecuritySettings);
    connect(options, &OptionsSettingsSideBar::StartupDialogsSettingsRequested, this,
            &Manager::ShowStartupDialogSettings);
    connect(options, &OptionsSettingsSideBar::DebugSettingsRequested, this, &Manager::ShowDebugSettings);
    Open(std::move(sideBar), &Manager::ShowMainSettings, OptionsSettings);
}

void SettingsSideBarManager::ShowAccountSettings()
{
    auto sideBar =
        std::make_unique<AccountsSettingsSideBar>(application_.GetModel().CalendarAccounts(), accountDialogs_);
    // The manager is also the context object, so the connection ends with it and the lambda cannot
    // run on a deleted manager.
    connect(sideBar.get(), &AccountsSettingsSideBar::AccountAddRequested, this,
            [this] { StartDetached(accountDialogs_.ShowChooseAccountType()); });
    connect(sideBar.get(), &AccountsSettingsSideBar::AccountClicked, this,
            [this](const auto& account) { StartDetached(accountDialogs_.ShowAccountSettings(account)); });
    Open(std::move(sideBar), &Manager::ShowMainSettings, AccountSettings);
}

void SettingsSideBarManager::ShowAboutSettings()
{
    // Takes the one dialog it needs; the options and synchronisation side bars get the whole set.
    Open(std::make_unique<AboutSettingsSideBar>(dialogs_.ShowSupportContact), &Manager::ShowMainSettings,
         AboutSettings);
}

void SettingsSideBarManager::ShowViewSettings()
{
    Open(std::make_unique<ViewOptionsSettingsSideBar>(mainPage_), &Manager::ShowOptionsSettings, ViewSettings);
}

void SettingsSideBarManager::ShowAppointmentSettings()
{
    Open(std::make_unique<AppointmentOptionsSettingsSideBar>(application_), &Manager::ShowOptionsSettings,
         AppointmentSettings);
}

void SettingsSideBarManager::ShowReminderSettings()
{
    Open(std::make_unique<RemindersSettingsSideBar>(application_), &Manager::ShowOptionsSettings, RemindersSettings);
}

void SettingsSideBarManager::ShowSynchronisationSettings()
{
    Open(std::make_unique<SyncOptionsSettingsSideBar>(application_, dialogs_), &Manager::ShowOptionsSettings,
         SynchronisationSettings);
}

void SettingsSideBarManager::ShowSecuritySettings()
{
    Open(std::make_unique<SecurityOptionsSettingsSideBar>(), &Manager::ShowOptionsSettings, SecuritySettings);
}

void SettingsSideBarManager::ShowLiveTileSettings()
{
    // No view is passed, as the options side bar reports this one and it would be counted twice.
    Open(std::make_unique<LiveTileSettingsSideBar>(application_), &Manager::ShowOptionsSettings, std::nullopt);
}

// Differs from OpenColorSettings in reporting the view. The options side bar is connected to the
// other, so that its own report is not doubled.
void SettingsSideBarManager::ShowColorSettings()
{
    Open(std::make_unique<ColorSettingsSideBar>(application_), &Manager::ShowOptionsSettings, ColorSettings);
}

void SettingsSideBarManager::OpenColorSettings()
{
    Open(std::make_unique<ColorSettingsSideBar>(application_), &Manager::ShowOptionsSettings, std::nullopt);
}

void SettingsSideBarManager::ShowStartupDialogSettings()
{
    Open(std::make_unique<StartupDialogsSettingsSideBar>(), &Manager::ShowOptionsSettings, StartupDialogsSettings);
}

void SettingsSideBarManager::ShowDebugSettings()
{
    Open(std::make_unique<DebugSettingsSideBar>(), &Manager::ShowOptionsSettings, DebugSettings);
}

// Takes over the side bar. The back button runs the method given, which has to open the level
// above; without a view nothing is reported.
void SettingsSideBarManager::Open(std::unique_ptr<SettingsSideBar> sideBar, void (Manager::*back)(),
                                  std::optional<AnalyticsViewName> view)
{
    // Taken before the move, as sideBar is empty after ShowDetached and the loading still needs
    // the object.
    SettingsSideBar& shown = *sideBar;
    // Connected before the side bar is shown, so that no signal from it is missed.
    connect(&shown, &Fennick::Screen::Closed, this, &Manager::OnClosed);
    connect(&shown, &Fennick::Screen::BackButtonClicked, this, back);
    Fennick::ShowDetached(std::move(sideBar));
    // Each opening has to be matched by one Closed signal, or the count reaches 0 too early or not
    // at all.
    ++openSideBars_;
    StartDetached(shown.LoadShowingErrors());
    if (view)
        QuillonAnalytics::TrackView(*view);
}

// The next side bar may already be open, and then it keeps the keyboard.
void SettingsSideBarManager::OnClosed()
{
    // If the view settings open before the options side bar closes, the count goes from 1 to 2 and
    // back to 1, and nothing is reset; closing the view settings then gives 0. If the old one
    // closes first, the reset comes before the new one opens.
    if (--openSideBars_ == 0)
        mainPage_.ResetViewInstance();
}

} // namespace Brevant

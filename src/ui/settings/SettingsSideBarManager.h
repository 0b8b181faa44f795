#pragma once

#include "common/logging/AnalyticsNames.h"
#include "ui/kit/application/IMainPageHelper.h"
#include "ui/settings/SettingsDialogs.h"

#include <QObject>

namespace Brevant {

class AccountDialogs;
class BrevantApplication;
class SettingsSideBar;

/// Opens the settings side bars, each as a new one, and leads from one to the next: the main side bar to the accounts,
/// the options and about; the options to each group. Back opens the parent anew. Every side bar is reported as a
/// screen view when it opens.
class SettingsSideBarManager : public QObject
{
    Q_OBJECT

public:
    SettingsSideBarManager(BrevantApplication& application, Fennick::IMainPageHelper& mainPage,
                           AccountDialogs& accountDialogs, SettingsDialogs dialogs = {});

    void ShowMainSettings();
    void ShowOptionsSettings();
    void ShowAccountSettings();
    void ShowAboutSettings();
    void ShowViewSettings();
    void ShowAppointmentSettings();
    void ShowReminderSettings();
    void ShowSynchronisationSettings();
    void ShowSecuritySettings();
    void ShowLiveTileSettings();
    /// Reports the view itself, as the account-added dialog does not.
    void ShowColorSettings();
    void ShowStartupDialogSettings();
    void ShowDebugSettings();

    /// The open side bars; none of them closes another.
    int OpenSideBars() const { return openSideBars_; }

private:
    /// Shows it with `back` as its back target.
    void Open(std::unique_ptr<SettingsSideBar> sideBar, void (SettingsSideBarManager::*back)(),
              std::optional<AnalyticsViewName> view);
    void OpenColorSettings();
    void OnClosed();

    BrevantApplication& application_;
    Fennick::IMainPageHelper& mainPage_;
    AccountDialogs& accountDialogs_;
    SettingsDialogs dialogs_;
    int openSideBars_ = 0;
};

} // namespace Brevant

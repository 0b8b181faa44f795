#pragma once

#include "model/items/Appointment.h"
#include "ui/accounts/AccountDialogs.h"
#include "ui/kit/application/IMainPageHelper.h"
#include "ui/shell/launch/StartupDialogs.h"
#include "viewmodels/ApplicationViewType.h"

#include <QCoroTask>
#include <QObject>

namespace Brevant {

class AppointmentEditControl;
class SettingsSideBarManager;

/// Every screen outside the shell that the main page and the launch lead to.
class Destinations : public QObject
{
public:
    explicit Destinations(Fennick::IMainPageHelper& mainPage);
    ~Destinations() override;

    /// Completes once the editor is open. An appointment with a null id is new.
    QCoro::Task<> OpenAppointment(IAppointment appointment);
    bool IsEditorOpen() const;
    /// Closes the editor, asking about unsaved changes first; false when it stays open.
    QCoro::Task<bool> LeaveEditor();

    void ShowMainSettings();
    /// From a promotion dialog's link.
    void ShowStartupDialogSettings();
    SettingsSideBarManager& Settings() { return *settings_; }
    void ShowPrintDialog(ApplicationViewType view, DateTime firstDay, DateTime lastDay);
    /// Completes when the dialog has closed.
    QCoro::Task<> ShowStartupDialog(StartupDialog dialog);
    void ShowArdellePromotion();
    void ShowThemingDialog();
    /// `showEnable` offers the switch that turns emoji off; the editor leaves it out.
    void ShowEmojiSettingsDialog(bool showEnable);

    AccountDialogs& Accounts() { return accounts_; }
    void ShowWebCalDialog(const QString& link);
    /// Does nothing unless a sign-in is waiting for the browser.
    void FinishOAuthSignIn(const QString& redirectUri);

private:
    Fennick::IMainPageHelper& mainPage_;
    const std::unique_ptr<AppointmentEditControl> editControl_;
    AccountDialogs accounts_;
    std::unique_ptr<SettingsSideBarManager> settings_;
};

} // namespace Brevant

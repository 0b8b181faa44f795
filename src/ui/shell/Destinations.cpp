#include "ui/shell/Destinations.h"

#include "common/async/Detached.h"
#include "control/BrevantApplication.h"
#include "ui/editor/AppointmentEditControl.h"
#include "ui/printing/PrintDialog.h"
#include "ui/settings/SettingsSideBarManager.h"
#include "ui/settings/emoji/EmojiSettingsDialog.h"
#include "ui/settings/startup/AccessDialogs.h"
#include "ui/settings/startup/ContactDialog.h"
#include "ui/settings/startup/FirstStartupDialog.h"
#include "ui/settings/startup/PromoDialogManager.h"
#include "ui/settings/theming/ThemingDialog.h"

namespace Brevant {

Destinations::Destinations(Fennick::IMainPageHelper& mainPage)
    : mainPage_(mainPage), editControl_(std::make_unique<AppointmentEditControl>())
{
    const SettingsDialogs dialogs{
        .ShowTheming = [this] { ShowThemingDialog(); },
        .ShowEmojiSettings = [this] { ShowEmojiSettingsDialog(true); },
        .ShowSupportContact = [] { ContactDialog::Show(); },
        .ShowBackgroundSyncPermission = [] { BackgroundSyncPermissionDialog::Show(); },
    };
    settings_ = std::make_unique<SettingsSideBarManager>(BrevantApplication::Instance(), mainPage_, accounts_, dialogs);
    connect(&accounts_, &AccountDialogs::ColorSettingsRequested, settings_.get(),
            &SettingsSideBarManager::ShowColorSettings);
    connect(editControl_.get(), &Fennick::Screen::Closed, this, [this] {
        // A command that goes on, as sharing does, has a question up that needs the keyboard.
        if (!IsEditorOpen() && !editControl_->Editor()->IsBusy())
            mainPage_.ResetViewInstance();
    });
    AppointmentEditor* editor = editControl_->Editor();
    connect(editor, &AppointmentEditor::EmojiOptionsRequested, this, [this] { ShowEmojiSettingsDialog(false); });
    connect(editor, &AppointmentEditor::ReviewDue, this, [this] {
        StartDetached(PromoDialogManager([this] { ShowStartupDialogSettings(); }).ShowReviewApplicationDialogAndWait());
    });
}

Destinations::~Destinations() = default;

QCoro::Task<> Destinations::OpenAppointment(IAppointment appointment)
{
    return editControl_->Editor()->OpenAppointment(std::move(appointment));
}

bool Destinations::IsEditorOpen() const
{
    return editControl_->Editor()->IsOpen();
}

QCoro::Task<bool> Destinations::LeaveEditor()
{
    return editControl_->Editor()->Leave();
}

void Destinations::ShowMainSettings()
{
    settings_->ShowMainSettings();
}

void Destinations::ShowStartupDialogSettings()
{
    settings_->ShowStartupDialogSettings();
}

void Destinations::ShowPrintDialog(ApplicationViewType view, DateTime firstDay, DateTime lastDay)
{
    Fennick::ShowDetached<PrintDialog>(view, firstDay, lastDay);
}

QCoro::Task<> Destinations::ShowStartupDialog(StartupDialog dialog)
{
    PromoDialogManager promotions([this] { ShowStartupDialogSettings(); });
    switch (dialog) {
    case StartupDialog::NewFeatures: co_await promotions.ShowNewFeaturesDialogAndWait(); break;
    case StartupDialog::ArdelleIntegration: co_await promotions.ShowHalvernIntegrationDialogAndWait(); break;
    case StartupDialog::BackgroundSyncPermission: {
        BackgroundSyncPermissionDialog permission;
        co_await permission.ShowAndWait();
        break;
    }
    case StartupDialog::LockScreenAccess: {
        LockScreenAccessDialog access;
        co_await access.ShowAndWait();
        break;
    }
    case StartupDialog::FirstStartup: {
        FirstStartupDialog welcome(mainPage_);
        co_await welcome.ShowAndWait();
        break;
    }
    case StartupDialog::ChooseAccountType: co_await accounts_.ShowChooseAccountType(); break;
    }
}

void Destinations::ShowArdellePromotion()
{
    PromoDialogManager([this] { ShowStartupDialogSettings(); }).ShowHalvernIntegrationDialog();
}

void Destinations::ShowThemingDialog()
{
    ThemingDialog::Show(mainPage_);
}

void Destinations::ShowEmojiSettingsDialog(bool showEnable)
{
    EmojiSettingsDialog::Show(mainPage_, showEnable);
}

void Destinations::ShowWebCalDialog(const QString& link)
{
    accounts_.ShowWebCalDialog(link);
}

void Destinations::FinishOAuthSignIn(const QString& redirectUri)
{
    Q_EMIT accounts_.OAuthUriSchemendOpened(redirectUri);
}

} // namespace Brevant

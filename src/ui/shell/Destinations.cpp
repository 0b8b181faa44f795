#include "ui/shell/Destinations.h"

#include "control/BrevantApplication.h"
#include "ui/editor/AppointmentEditControl.h"
#include "ui/printing/PrintDialog.h"
#include "ui/settings/SettingsSideBarManager.h"

namespace Brevant {

Destinations::Destinations(Fennick::IMainPageHelper& mainPage)
    : mainPage_(mainPage), editControl_(std::make_unique<AppointmentEditControl>())
{
    // The theming, emoji and support dialogs join here; until then their entries are left out.
    settings_ = std::make_unique<SettingsSideBarManager>(BrevantApplication::Instance(), mainPage_, accounts_,
                                                         SettingsDialogs{});
    connect(&accounts_, &AccountDialogs::ColorSettingsRequested, settings_.get(),
            &SettingsSideBarManager::ShowColorSettings);
    connect(editControl_.get(), &Fennick::Screen::Closed, this, [this] {
        // A command that goes on, as sharing does, has a question up that needs the keyboard.
        if (!IsEditorOpen() && !editControl_->Editor()->IsBusy())
            mainPage_.ResetViewInstance();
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
    if (dialog == StartupDialog::ChooseAccountType)
        co_await accounts_.ShowChooseAccountType();
}

void Destinations::ShowArdellePromotion() {}

void Destinations::ShowWebCalDialog(const QString& link)
{
    accounts_.ShowWebCalDialog(link);
}

void Destinations::FinishOAuthSignIn(const QString& redirectUri)
{
    Q_EMIT accounts_.OAuthUriSchemendOpened(redirectUri);
}

} // namespace Brevant

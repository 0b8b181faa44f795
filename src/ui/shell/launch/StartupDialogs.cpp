#include "ui/shell/launch/StartupDialogs.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/web/TarnLauncher.h"
#include "control/BrevantApplication.h"
#include "control/StartupMessageService.h"
#include "control/background/BackgroundTaskRegistrator.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

#include <QPointer>

namespace Brevant {
namespace {

constexpr int kStartsUntilPromotion = 6;

int StartCount()
{
    return ApplicationSettings::Instance().ApplicationStartCount();
}

bool ShouldShowNewFeaturesDialog()
{
    auto& settings = ApplicationSettings::Instance();
    if (settings.ApplicationSettingsVersion() == ApplicationSettings::CurrentAppVersion)
        return false;
    settings.ApplicationSettingsVersion.Set(ApplicationSettings::CurrentAppVersion);
    return settings.ShowNewFeaturesDialog();
}

bool IsPromotionDue()
{
    if (!ApplicationSettings::Instance().ShowPromoDialogs() || TarnLauncher::IsArdelleInstalled())
        return false;
    const Setting<int> dueAtStart("ApplicationStartCountHalvrnIntegrationMessage", 0);
    if (dueAtStart() == 0)
        dueAtStart.Set(StartCount() + kStartsUntilPromotion);
    return dueAtStart() == StartCount();
}

bool IsBackgroundAccessDenied()
{
    return IsBackgroundSyncWanted() && BrevantApplication::Instance().AskLockscreenAccess() == false;
}

struct Step
{
    StartupDialog Dialog;
    bool (*IsDue)();
};

const Step kSteps[] = {
    {StartupDialog::NewFeatures, ShouldShowNewFeaturesDialog},
    {StartupDialog::ArdelleIntegration, IsPromotionDue},
    {StartupDialog::BackgroundSyncPermission, IsBackgroundAccessDenied},
    {StartupDialog::LockScreenAccess, [] { return StartCount() == 2; }},
    {StartupDialog::FirstStartup, [] { return StartCount() == 1; }},
    {StartupDialog::ChooseAccountType, [] { return BrevantApplication::Instance().GetModel().Accounts().empty(); }},
};

QCoro::Task<bool> ShowMessage(MessageViewModel message)
{
    using namespace Fennick::QuillonMessageDialog;
    if (message.ActionLink.isEmpty()) {
        co_await ShowOKDialog(message.MessageText, message.Title);
        co_return false;
    }
    auto alert = ShowAlert(message.MessageText, message.Title, message.ActionText, Localizer::GetString("Close"));
    co_return co_await alert;
}

} // namespace

QCoro::Task<> ShowStartupDialogs(const QObject* owner, std::function<QCoro::Task<>(StartupDialog)> show)
{
    // Closing the window ends a dialog too, and the steps after it must not run over what is gone.
    const QPointer<const QObject> alive(owner);
    try {
        for (const Step& step : kSteps) {
            if (!alive)
                co_return;
            if (step.IsDue())
                co_await show(step.Dialog);
        }
        if (!alive)
            co_return;
        auto message = StartupMessageService().ShowIfNecessary(ShowMessage);
        co_await message;
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), false, "ShowDialogs");
    }
}

} // namespace Brevant

#include "ui/shell/App.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/IntelliTrace.h"
#include "common/logging/Logger.h"
#include "common/logging/StorageFileEventListener.h"
#include "common/settings/ApplicationSettings.h"
#include "control/BrevantApplication.h"
#include "platform/PlatformError.h"
#include "store/StoreException.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/kit/screens/WindowPlacement.h"
#include "ui/shell/launch/Activation.h"
#include "ui/shell/page/MainPage.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

namespace Brevant {
namespace {

/// The marker is stored first, so that a repair that fails half-way is not repeated.
void RepairOnce(const Setting<bool>& done, AccountType type, void (ICalendarAccount::*repair)())
{
    if (done())
        return;
    done.Set(true);
    for (const auto& account : BrevantApplication::Instance().GetModel().CalendarAccounts()) {
        if (account->AccountType() == type)
            std::invoke(repair, *account);
    }
}

void LoadAccounts()
{
    BrevantApplication::Instance().LoadAccounts();
    const auto& settings = ApplicationSettings::Instance();
    RepairOnce(settings.HasResetOutlookBug, AccountType::Microsoft, &ICalendarAccount::ResetHistory);
    RepairOnce(settings.HasDeletedGoogleDeprecatedContacts, AccountType::GMail,
               &ICalendarAccount::DeleteContactsForAccount);
}

std::optional<QSize> KeptWindowSize()
{
    const std::vector<int> size = ApplicationSettings::Instance().WindowSize();
    if (size.size() != 2 || size[0] <= 0 || size[1] <= 0)
        return std::nullopt;
    return QSize(size[0], size[1]);
}

/// At the size it was left at, on the screen that it filled where it did so, filling it again; the window manager
/// gives it back the size it was placed at when it is restored.
void ShowAsLeft(QQuickWindow& window)
{
    const auto& settings = ApplicationSettings::Instance();
    const bool maximized = settings.WindowMaximized();
    if (maximized) {
        const QString name = settings.WindowScreen();
        const auto screens = QGuiApplication::screens();
        if (const auto screen = std::ranges::find(screens, name, &QScreen::name); screen != screens.end())
            window.setScreen(*screen);
    }
    Fennick::WindowPlacement placement = Fennick::PlaceOnScreen(window, KeptWindowSize());
    placement.Maximized |= maximized;
    Fennick::ShowPlaced(window, placement);
}

/// A window that fills the screen, or is made small, keeps the size that it had of its own before.
void KeepWindow(const Fennick::WindowStateFollower& window)
{
    try {
        auto& settings = ApplicationSettings::Instance();
        if (const std::optional<QSize> size = window.NormalSize())
            settings.WindowSize.Set({size->width(), size->height()});
        settings.WindowMaximized.Set(window.Maximized());
        settings.WindowScreen.Set(window.ScreenName());
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), false, "KeepWindow");
    }
}

} // namespace

App::App(std::function<void()> quit) : exceptionHandling_(std::move(quit)) {}

App::~App()
{
    if (windowState_)
        KeepWindow(*windowState_);
    windowState_.reset();
    host_.reset();
    page_.reset();
    BrevantApplication::Shutdown();
}

QCoro::Task<> App::OnAppLaunched(LaunchParameters parameters)
{
    const QPointer<App> alive = this;
    const auto watchdog = watchdogs_.emplace(watchdogs_.end());
    TimeoutLogger& steps = watchdog->Steps;
    try {
        steps.AddMessage("Start launch");
        if (!std::exchange(launched_, true)) {
            InitLogging(steps);
            OpenWindow(steps);
            co_await Start(steps);
        } else {
            ActivateWindow();
            steps.AddMessage("Window.Current.Activate");
            // Without the accounts no item could be opened yet.
            if (!started_)
                co_await qCoro(this, &App::Started);
        }
        co_await HandleActivation(parameters, *page_, steps);
    } catch (...) {
        if (alive)
            ReportFailedLaunch(std::current_exception());
    }
    if (alive)
        watchdogs_.erase(watchdog);
}

// Starting again does not help against a full disk or a damaged file, so the user is told which it is.
void App::ReportFailedLaunch(const std::exception_ptr& error)
{
    if (ErrorAs<StoreException>(error) || ErrorAs<PlatformError>(error))
        StartDetached(exceptionHandling_.ShowAndEnd(MessageOf(error)));
    GlobalExceptionHandler::HandleUnexpectedError(error, true, "OnAppLaunched");
}

void App::InitLogging(TimeoutLogger& steps)
{
    Logger::ProcessType = ProcessType::Gui;
    try {
        listener_ = std::make_unique<StorageFileEventListener>("User Interface");
        steps.AddMessage("StorageFileEventListener");
    } catch (...) {
        GlobalExceptionHandler::LogExceptionInfo(
            Exception("Waarschuwing kan geen User Interface log aanmaken", std::current_exception()));
    }
}

void App::OpenWindow(TimeoutLogger& steps)
{
    BrevantApplication::Init(steps, false);
    steps.AddMessage("BrevantApplication.Init");
    Logger::LogInfo("Application start: Quillon");

    page_ = std::make_unique<MainPage>(BrevantApplication::Instance());
    try {
        const QVariantMap properties{{"page", QVariant::fromValue(page_.get())}};
        host_ = std::make_unique<Fennick::ScreenHost>(
            Fennick::QmlFile("Quillon.Shell", "MainWindow"), properties, [this](QQuickWindow& window) {
                ShowAsLeft(window);
                windowState_ = std::make_unique<Fennick::WindowStateFollower>(window);
            });
    } catch (...) {
        throw Exception("Failed to create initial page", std::current_exception());
    }
    steps.AddMessage("rootFrame.Navigate");
    host_->Window().requestActivate();
    steps.AddMessage("Window.Current.Activate");
}

void App::ActivateWindow()
{
    if (!host_)
        return;
    QWindow& window = host_->Window();
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.raise();
    window.requestActivate();
}

QCoro::Task<> App::Start(TimeoutLogger& steps)
{
    BrevantApplication& application = BrevantApplication::Instance();
    auto load = OnWorker(this, LoadAccounts);
    co_await load;
    steps.AddMessage("LoadAccounts");

    auto registerTask = OnWorker(this, [&application] { application.RegisterSyncTask(); });
    co_await registerTask;
    steps.AddMessage("RegisterSyncTask");
    Logger::LogInfo("Application succesfully launched");

    StartDetached([](QPointer<MainPage> page) -> QCoro::Task<> {
        Destinations& destinations = page->GetDestinations();
        co_await ShowStartupDialogs(&destinations, std::bind_front(&Destinations::ShowStartupDialog, &destinations));
        if (page)
            page->FollowAccounts();
    }(page_.get()));
    steps.AddMessage("ShowDialogs");

    auto updateBadges = OnWorker(this, [&application] { application.UpdateBadges(); });
    co_await updateBadges;
    steps.AddMessage("UpdateBadges");

    steps.AddMessage("RegisterDevice");
    auto registerDevice = OnWorker(this, [&application] { application.RegisterDevice(); });
    co_await registerDevice;

    application.StartSync(SyncParam(SyncReason::Startup));
    started_ = true;
    Q_EMIT Started();
}

QCoro::Task<> App::OnAppSuspending()
{
    resumeWanted_ = false;
    if (!page_ || std::exchange(suspending_, true))
        co_return;

    const QPointer<App> alive = this;
    try {
        IntelliTrace::EventIntelliTrace().AddInfo(IntelliAction::Event, "OnAppSuspending");
        Logger::LogInfo("Start OnSuspending");
        auto cancel = OnWorker(this, [] { return BrevantApplication::Instance().CancelAllOperations(); });
        wasSyncRunningOnSuspend_ = co_await cancel;
        Logger::LogInfo("Finished OnSuspending");
    } catch (...) {
        if (!alive)
            co_return;
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception());
    }
    suspending_ = false;
    if (resumeWanted_)
        OnAppResuming();
}

void App::OnAppResuming()
{
    // The machine does not wait for ever, so it may have slept and woken while the cancellation was still running.
    resumeWanted_ = suspending_;
    if (!page_ || suspending_)
        return;

    try {
        IntelliTrace::EventIntelliTrace().AddInfo(IntelliAction::Event, "OnAppResuming");
        Logger::LogInfo("App Resuming");
        BrevantApplication& application = BrevantApplication::Instance();
        application.ResetCancel();
        application.Resume();
        if (wasSyncRunningOnSuspend_)
            application.StartSync(SyncParam(SyncReason::UserRefresh));
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception());
    }
}

} // namespace Brevant

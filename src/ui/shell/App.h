#pragma once

#include "ui/kit/application/ApplicationExceptionHandling.h"
#include "ui/shell/launch/LaunchParameters.h"
#include "ui/shell/launch/LaunchWatchdog.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <list>
#include <memory>

namespace Fennick {
class ScreenHost;
class WindowStateFollower;
} // namespace Fennick

namespace Brevant {

class MainPage;
class StorageFileEventListener;

/// The foreground process from its first activation to its end. Destroying it takes the window down and stops the
/// synchronisation.
class App : public QObject
{
    Q_OBJECT

public:
    /// `quit` is called when the user has read the message about an unexpected error.
    explicit App(std::function<void()> quit);
    ~App() override;

    /// The first activation opens the window and starts everything; a later one brings the window to the front. Each
    /// then does what it was started for. Await it, or hand it to `StartDetached`, so that its errors are reported.
    [[nodiscard]] QCoro::Task<> OnAppLaunched(LaunchParameters parameters);

    /// Completes when synchronising and scheduling have stopped.
    [[nodiscard]] QCoro::Task<> OnAppSuspending();
    void OnAppResuming();

    /// Null until the window is open.
    MainPage* GetMainPage() const { return page_.get(); }

Q_SIGNALS:
    /// The first activation has started everything.
    void Started();

private:
    void ReportFailedLaunch(const std::exception_ptr& error);
    void InitLogging(TimeoutLogger& steps);
    void OpenWindow(TimeoutLogger& steps);
    void ActivateWindow();
    QCoro::Task<> Start(TimeoutLogger& steps);

    // In the order of their making: each may use those before it.
    std::unique_ptr<StorageFileEventListener> listener_;
    Fennick::ApplicationExceptionHandling exceptionHandling_;
    std::unique_ptr<MainPage> page_;
    std::unique_ptr<Fennick::ScreenHost> host_;
    std::unique_ptr<Fennick::WindowStateFollower> windowState_;

    std::list<LaunchWatchdog> watchdogs_;
    bool launched_ = false;
    bool started_ = false;
    bool suspending_ = false;
    bool resumeWanted_ = false;
    bool wasSyncRunningOnSuspend_ = false;
};

} // namespace Brevant

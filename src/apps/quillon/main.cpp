/*
 * Starts the window application, or hands the arguments to an instance that already runs and ends
 * with 0. Later starts arrive through the same channel and are launched in this process.
 */
#include "common/async/Detached.h"
#include "platform/ReportSink.h"
#include "platform/SingleInstance.h"
#include "platform/SystemSleep.h"
#include "ui/shell/App.h"

#include <QApplication>
#include <QIcon>

using namespace Brevant;

namespace {

QCoro::Task<> PrepareForSleep(App& app, SystemSleep& sleep)
{
    // Sleep is allowed only once the application has finished its own preparations.
    co_await app.OnAppSuspending();
    sleep.AllowSleep();
}

int Run()
{
    // Leaves out the program's own name.
    const auto parameters = LaunchParameters::FromArguments(QApplication::arguments().mid(1));
    SingleInstance instance;
    if (!instance.ClaimOrForward(parameters.ToArguments()))
        return 0;

    ReportSink::Start();
    App app([] { QApplication::exit(1); });
    instance.Listen([&app](const auto& arguments) {
        StartDetached(app.OnAppLaunched(LaunchParameters::FromArguments(arguments)));
    });
    StartDetached(app.OnAppLaunched(parameters));

    SystemSleep sleep;
    QObject::connect(&sleep, &SystemSleep::Suspending, [&] { StartDetached(PrepareForSleep(app, sleep)); });
    QObject::connect(&sleep, &SystemSleep::Resuming, &app, &App::OnAppResuming);

    const int status = QApplication::exec();
    // The listener refers to `app`, which is destroyed before `instance`, so it must be stopped
    // first.
    instance.StopListening();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // The sign-in pages need this before the application exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Stands outside the `try`, so that everything in `Run` is destroyed while the application
    // still exists.
    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("quillon");
    QApplication::setWindowIcon(QIcon(":/quillon.svg"));
    try {
        return Run();
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return 1;
    }
}

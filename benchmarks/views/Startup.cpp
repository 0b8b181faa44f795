#include "Startup.h"

#include "common/async/Detached.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/shell/App.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Brevant {
namespace {

bool ShowsAppointment(const QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    if (item.objectName().startsWith("Dentist"))
        return item.window()->contentItem()->contains(item.mapToScene({}));
    return std::ranges::any_of(item.childItems(), [](const QQuickItem* child) { return ShowsAppointment(*child); });
}

/// A process of its own each time, so that loading the libraries and the screens counts.
void StartToFilledMonth(benchmark::State& state)
{
    for (auto _ : state) {
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {kStartOnceArgument}) != 0)
            state.SkipWithError("The month did not appear");
    }
}

BENCHMARK(StartToFilledMonth)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

void StartOnce(int argc, char** argv)
{
    const QApplication application(argc, argv);
    App app([] { std::_Exit(1); });
    StartDetached(app.OnAppLaunched({}));
    if (const auto* host = Fennick::ScreenHost::Current()) {
        QObject::connect(&host->Window(), &QQuickWindow::frameSwapped, [host] {
            if (ShowsAppointment(*host->Window().contentItem()))
                std::_Exit(0);
        });
        QTimer::singleShot(std::chrono::seconds(20), QApplication::quit);
        QApplication::exec();
    }
    std::_Exit(1);
}

} // namespace Brevant

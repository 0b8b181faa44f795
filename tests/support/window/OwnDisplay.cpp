#include "support/window/OwnDisplay.h"

#include "support/base/Testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace Brevant {
namespace {

/// However busy the machine, an X server or a window manager starts within this.
constexpr int kStartMs = 60'000;
constexpr int kRunMs = 120'000;
/// Now and then, with many starting at once, an X server or a window manager ends as it starts; both start again.
constexpr int kAttempts = 3;

bool Ended(const QProcess& process)
{
    return process.state() == QProcess::NotRunning;
}

/// Whether the X server of that display answers.
bool Answers(const QProcessEnvironment& environment)
{
    QProcess xprop;
    xprop.setProcessEnvironment(environment);
    xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    return xprop.waitForFinished(kStartMs) && xprop.exitStatus() == QProcess::NormalExit && xprop.exitCode() == 0;
}

/// Openbox runs the command given to it once it handles the requests to show windows. A window shown earlier, while it
/// still starts, may never show, so the window that it names to check with, as it does first, is not enough.
constexpr auto kManaging = "the window manager handles windows";

void Stop(QProcess& process)
{
    if (Ended(process))
        return;
    process.terminate();
    if (!process.waitForFinished(kStartMs))
        process.kill();
    process.waitForFinished();
}

/// The steps, each with the time since the start, and what the processes printed.
class Report
{
public:
    Report() { clock_.start(); }

    void Step(const QString& what) { steps_ += QString("%1 ms: %2\n").arg(clock_.elapsed()).arg(what); }
    /// Keeps what a process printed, before it is started again.
    void Keep(const QString& name, QProcess& process)
    {
        if (process.isOpen())
            Keep(name, process.processChannelMode() == QProcess::MergedChannels
                           ? process.readAll()
                           : process.readAllStandardOutput() + process.readAllStandardError());
    }
    void Keep(const QString& name, const QByteArray& printed)
    {
        if (!printed.isEmpty())
            printed_ += "--- " + name.toUtf8() + " ---\n" + printed + (printed.endsWith('\n') ? "" : "\n");
    }
    testing::AssertionResult Failure(const QString& what) const
    {
        return testing::AssertionFailure() << what.toStdString() << "\n"
                                           << steps_.toStdString() << printed_.toStdString();
    }

private:
    QElapsedTimer clock_;
    QString steps_;
    QByteArray printed_;
};

} // namespace

testing::AssertionResult PassesOnItsOwnDisplay(const OwnDisplay& display)
{
    Report report;
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (display.WindowManager && openbox.isEmpty())
        return report.Failure("openbox is not installed");
    QProcess server;
    QProcess manager;
    manager.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto stopAll = [&] {
        Stop(manager);
        report.Keep("openbox", manager);
        Stop(server);
        report.Keep("Xvfb", server);
    };
    bool ready = false;
    for (int attempt = 1; attempt <= kAttempts && !ready; ++attempt) {
        stopAll();
        // Xvfb writes the number of its display to its output once it takes connections. Without -noreset it starts
        // anew whenever its last client leaves, as xprop does, and drops whoever connects meanwhile.
        server.start("Xvfb",
                     {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", display.Screen + "x24"});
        if (!WaitUntil([&] { return server.canReadLine() || Ended(server); }, kStartMs)) {
            stopAll();
            return report.Failure("the X server named no display");
        }
        if (!server.canReadLine()) {
            report.Step("the X server ended before it named its display");
            continue;
        }
        const QString number = QString::fromLatin1(server.readLine()).trimmed();
        environment.insert("DISPLAY", ":" + number);
        report.Step("the X server named its display, :" + number);
        if (!WaitUntil([&] { return Ended(server) || Answers(environment); }, kStartMs)) {
            stopAll();
            return report.Failure("the X server did not answer");
        }
        if (Ended(server)) {
            report.Step("the X server ended");
            continue;
        }
        report.Step("the X server answered");
        if (display.WindowManager) {
            manager.setProcessEnvironment(environment);
            manager.start(openbox, {"--sm-disable", "--startup", QString("echo %1").arg(kManaging)});
            const auto managing = [&] { return manager.peek(manager.bytesAvailable()).contains(kManaging); };
            if (!WaitUntil([&] { return Ended(server) || Ended(manager) || managing(); }, kStartMs)) {
                stopAll();
                return report.Failure("openbox did not come to handle windows");
            }
            if (Ended(server) || Ended(manager)) {
                report.Step(Ended(server) ? "the X server ended" : "openbox ended");
                continue;
            }
            report.Step("openbox handles windows");
        }
        ready = true;
    }
    if (!ready) {
        stopAll();
        return report.Failure(QString("no X server came in %1 attempts").arg(kAttempts));
    }

    QProcess run;
    environment.insert("QUILLON_TEST_PLATFORM", "xcb");
    environment.insert(display.Environment);
    // On a real X server, libdbus and the GL driver keep what they have read until the process ends. What is ours in
    // that process is checked for leaks by the tests off screen.
    const QString leakOptions = environment.value("LSAN_OPTIONS");
    environment.insert("LSAN_OPTIONS", leakOptions + (leakOptions.isEmpty() ? "" : ":") + "detect_leaks=0");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    run.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    const bool finished = run.waitForFinished(kRunMs);
    if (finished)
        report.Step(run.exitStatus() == QProcess::NormalExit ? QString("the test ended with %1").arg(run.exitCode())
                                                             : QString("the test crashed"));
    Stop(run);
    const QByteArray output = run.readAll();
    stopAll();
    if (!finished || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0 ||
        !output.contains("[  PASSED  ] 1 test")) {
        report.Keep("the test", output);
        return report.Failure(finished ? "the test did not pass there" : "the test did not end");
    }
    return testing::AssertionSuccess();
}

} // namespace Brevant

#include "support/window/OpenGlRun.h"

#include "support/base/Testing.h"

#include <QCoreApplication>
#include <QProcess>

namespace Brevant {

bool RanWithOpenGl()
{
    if (qEnvironmentVariable("QUILLON_TEST_GRAPHICS") == "opengl")
        return false;
    // With many starting at once, an X server now and then ends before it names its display: it is started again.
    QProcess server;
    QString display;
    for (int attempt = 0; attempt < 5 && display.isEmpty(); ++attempt) {
        server.close();
        server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1400x900x24"});
        EXPECT_TRUE(WaitUntil([&] { return server.canReadLine() || server.state() == QProcess::NotRunning; }))
            << "the X server names its display";
        if (server.canReadLine())
            display = ":" + QString::fromLatin1(server.readLine()).trimmed();
    }
    if (display.isEmpty()) {
        ADD_FAILURE() << "No X server started: " << server.readAllStandardError().toStdString();
        return true;
    }

    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QUILLON_TEST_PLATFORM", "xcb");
    environment.insert("QUILLON_TEST_GRAPHICS", "opengl");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    const bool finished = run.waitForFinished(120'000);
    if (!finished)
        run.kill();
    const std::string output = run.readAll().toStdString();
    EXPECT_TRUE(finished && run.exitCode() == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos)
        << (finished ? "The run with OpenGL failed:\n" : "The run with OpenGL did not end:\n") << output;
    server.terminate();
    server.waitForFinished();
    return true;
}

} // namespace Brevant

#include "agent/Agent.h"
#include "common/logging/Logger.h"
#include "common/logging/StorageFileEventListener.h"
#include "platform/background/AgentProcess.h"

#include <QApplication>
#include <iostream>

namespace {

/// Reminders and the background run need no display; the tray item does.
std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char** argv, bool hasDisplay)
{
    if (!hasDisplay)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Nothing here draws with OpenGL, whose drivers would double the memory that the agent needs.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    auto application = std::make_unique<QApplication>(argc, argv);
    application->setQuitOnLastWindowClosed(false);
    qunsetenv("QT_XCB_GL_INTEGRATION");
    return application;
}

} // namespace

int main(int argc, char** argv)
try {
    using namespace Brevant;

    const auto claim = AgentProcess::Claim();
    if (!claim)
        return 0;

    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const auto application = CreateApplication(argc, argv, hasDisplay);
    Logger::ProcessType = ProcessType::Task;
    const StorageFileEventListener log("Agent");
    const Agent agent(hasDisplay);
    return application->exec();
} catch (const std::exception& error) {
    std::cerr << "quillon-agent: " << error.what() << '\n';
    return 1;
}

/*
 * Signals through a shared folder: sending writes a file there, and a watch on the whole folder
 * raises the event.
 */
#include "common/locks/AppSignal.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/errors/ReportedStep.h"
#include "common/time/Clock.h"
#include "platform/FolderWatch.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

namespace Brevant {
namespace {

constexpr auto kFolderName = "Signals";

} // namespace

AppSignal::AppSignal(QString signalFile) : signalFile_(std::move(signalFile)) {}

AppSignal::~AppSignal() = default;

void AppSignal::SendSignal() const
{
    try {
        // The current tick count is written so that a repeated signal changes the file's content.
        WriteFile(Folders::Shared(kFolderName) + '/' + signalFile_, QByteArray::number(Clock::UtcNow().Ticks()));
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error);
    }
}

void AppSignal::Listen()
{
    RunReported("Listen", [this] {
        // The callback holds `this`, so the object must outlive its watch.
        watch_ = std::make_unique<FolderWatch>(Folders::Shared(kFolderName), [this] { SignalReceived.Raise(); });
    });
}

} // namespace Brevant

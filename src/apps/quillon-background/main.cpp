/*
 * Runs one synchronisation and gives its outcome as the exit status. A termination signal stops
 * the task through a token, and the number of the signal helps to name the reason.
 */
#include "control/BrevantApplication.h"
#include "control/background/SyncTask.h"
#include "platform/background/SessionEnd.h"
#include "platform/background/TerminationSignal.h"

#include <QCoreApplication>
#include <atomic>

/// quillon-background [PUSH-PAYLOAD]: one synchronisation without a window.
int main(int argc, char** argv)
{
    using namespace Brevant;

    std::stop_source cancellation;
    std::atomic<int> received = 0;
    const TerminationSignal termination([&](int signal) {
        // Stored before the stop is requested, so that code which sees the stop also finds the
        // signal.
        received = signal;
        cancellation.request_stop();
    });
    const QCoreApplication application(argc, argv);
    const SessionEnd session;

    const QStringList arguments = QCoreApplication::arguments();
    const auto payload = arguments.size() > 1 ? std::optional(arguments[1]) : std::nullopt;
    SyncTask task([&] { return CancellationReasonOf(received, session.IsEnding(std::chrono::seconds(2))); });
    const bool succeeded = task.Run(payload, cancellation.get_token());
    BrevantApplication::Shutdown();
    return succeeded ? 0 : 1;
}

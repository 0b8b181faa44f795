#include "control/BrevantApplication.h"
#include "control/background/SyncTask.h"
#include "platform/background/TerminationSignal.h"

#include <QCoreApplication>

/// quillon-background [PUSH-PAYLOAD]: one synchronisation without a window.
int main(int argc, char** argv)
{
    using namespace Brevant;

    std::stop_source cancellation;
    const TerminationSignal termination([&] { cancellation.request_stop(); });
    const QCoreApplication application(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    const auto payload = arguments.size() > 1 ? std::optional(arguments[1]) : std::nullopt;
    const bool succeeded = SyncTask().Run(payload, cancellation.get_token());
    BrevantApplication::Shutdown();
    return succeeded ? 0 : 1;
}

#include "platform/background/TerminationSignal.h"

#include <csignal>

namespace Brevant {

TerminationSignal::TerminationSignal(std::function<void(int signal)> received)
{
    sigset_t wanted;
    sigemptyset(&wanted);
    sigaddset(&wanted, SIGTERM);
    sigaddset(&wanted, SIGINT);
    sigaddset(&wanted, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &wanted, nullptr);
    waiter_ = std::jthread([wanted, received = std::move(received)](const std::stop_token& stop) {
        int number = 0;
        sigwait(&wanted, &number);
        if (!stop.stop_requested())
            received(number);
    });
}

TerminationSignal::~TerminationSignal()
{
    waiter_.request_stop();
    pthread_kill(waiter_.native_handle(), SIGTERM);
}

} // namespace Brevant

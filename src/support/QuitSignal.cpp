#include "support/QuitSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void noteQuitSignal(int)
{
    quitSignal = 1;
}

} // namespace

void catchQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: the loops see the flag at their next pass.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool quitSignalled()
{
    return quitSignal != 0;
}

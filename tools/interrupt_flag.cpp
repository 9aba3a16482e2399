/*
 * Installs a SIGINT handler that only sets a flag, which ordinary code polls.
 */
#include "interrupt_flag.h"

#include <csignal>

namespace vullo {

namespace {

// A type that a signal handler may write; nothing here sets it back to 0.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int) { interrupted = 1; }

}  // namespace

void catchInterrupts() {
    struct sigaction inherited {};
    if (sigaction(SIGINT, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
}

bool interruptRequested() { return interrupted != 0; }

}  // namespace vullo

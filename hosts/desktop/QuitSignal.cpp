/*
 * Handler and frame loop share one flag, of a type a signal handler may write, which stays set
 * until install() clears it.
 */
#include "hosts/desktop/QuitSignal.h"

#include <signal.h>

namespace {
volatile sig_atomic_t quitRaised = 0;

void onQuitSignal(int) {
    quitRaised = 1;
}
}  // namespace

void QuitSignal::install() {
    quitRaised = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignal::raised() {
    return quitRaised != 0;
}

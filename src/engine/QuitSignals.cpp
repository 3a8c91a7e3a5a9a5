/*
 * The constructor installs one handler for both signals and keeps the settings it replaces in a
 * heap-held struct, which the destructor installs again. The handler and received() share a single
 * file-level flag.
 */
#include "engine/QuitSignals.h"

#include <signal.h>

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t gReceived = 0;

extern "C" void onQuitSignal(int number) {
    gReceived = number;
}

}  // namespace

struct QuitSignals::Previous {
    struct sigaction interrupt {};
    struct sigaction terminate {};
};

QuitSignals::QuitSignals() : previous_(std::make_unique<Previous>()) {
    // Cleared before the handlers go in, so a signal that arrives right after sigaction() is kept.
    gReceived = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes carry on; the loop sees the flag next frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previous_->interrupt);
    sigaction(SIGTERM, &action, &previous_->terminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previous_->interrupt, nullptr);
    sigaction(SIGTERM, &previous_->terminate, nullptr);
}

int QuitSignals::received() const {
    return gReceived;
}

}  // namespace engine

#include "app/QuitSignals.h"

#include <atomic>

namespace zorvic::app {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> received{0};

extern "C" void NoteSignal(int signal) {
    received.store(signal);
}

}  // namespace

QuitSignals::QuitSignals() {
    received.store(0);
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking call the signal lands in returns, so nothing waits on.
    action.sa_flags = 0;
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &before_[i]);
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &before_[i], nullptr);
}

int QuitSignals::Received() {
    return received.load();
}

}  // namespace zorvic::app

#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace zorvic::app {

namespace {

std::atomic<int> received{0};

extern "C" void NoteSignal(int signal) {
    received.store(signal);
}

}  // namespace

void QuitSignals::Install() {
    received.store(0);
    std::signal(SIGINT, NoteSignal);
    std::signal(SIGTERM, NoteSignal);
}

int QuitSignals::Received() {
    return received.load();
}

void QuitSignals::Uninstall() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace zorvic::app

// QuitSignals: SIGINT, SIGTERM and SIGHUP as a request to quit, for as long as
// one lives. The handler only notes the signal; the frame loop, and every wait
// on the network, ask after each step and then quit the game the ordinary way
// (values flushed, the stop event raised). The exit code is then 128 + the
// signal's number.
#pragma once

#include <csignal>

namespace zorvic::app {

class QuitSignals {
public:
    // Installs the handlers and forgets any earlier signal.
    QuitSignals();
    // Puts the handlers that were there before back.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal number received, 0 when none.
    static int Received();

private:
    struct sigaction before_[3];
};

}  // namespace zorvic::app

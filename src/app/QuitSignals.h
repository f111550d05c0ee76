// QuitSignals: SIGINT and SIGTERM as a request to quit. The handler only notes
// the signal; the frame loop asks after every frame and then quits the game
// the ordinary way (values flushed, the stop event raised).
#pragma once

namespace zorvic::app {

class QuitSignals {
public:
    // Installs the handlers (again is fine) and forgets any earlier signal.
    static void Install();
    // The signal number received, 0 when none.
    static int Received();
    // Puts the default handlers back.
    static void Uninstall();
};

}  // namespace zorvic::app

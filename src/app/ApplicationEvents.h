// IApplicationEvents: what the platform tells the game about the application
// itself. The window forwards focus changes, minimising (a pause) and quitting
// here; the game stops, flushes and checks the clock on them.
#pragma once

namespace zorvic::app {

class IApplicationEvents {
public:
    virtual ~IApplicationEvents() = default;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void OnApplicationFocus(bool focused) = 0;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace zorvic::app

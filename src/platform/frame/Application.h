// Application: what the platform says about the application itself. The
// window (or the headless runner) calls Pause, Focus and Quit; the game
// listens on the events. Quit is raised once however often it is called.
#pragma once

#include "platform/base/Event.h"

namespace zorvic::platform {

class Application {
public:
    Event<bool> onPause;  // true: the application goes to the background
    Event<bool> onFocus;  // true: focus gained
    Event<> onQuit;

    void Pause(bool paused) { onPause.Invoke(paused); }
    void Focus(bool focused) {
        focused_ = focused;
        onFocus.Invoke(focused);
    }
    // Whether the application holds the focus now (it gained it last).
    bool HasFocus() const { return focused_; }
    void Quit() {
        if (quitting_) return;
        quitting_ = true;
        onQuit.Invoke();
    }
    bool IsQuitting() const { return quitting_; }

private:
    bool quitting_ = false;
    bool focused_ = false;
};

}  // namespace zorvic::platform

// DebugConsole: the F1 panel listing the game's registered named actions as
// buttons; a click runs the action.
#pragma once

#include <vector>

#include "client/ClientFrame.h"

namespace zorvic::client {

class DebugConsole {
public:
    void Toggle() { open_ = !open_; }
    bool Open() const { return open_; }
    // Draws the panel (an ImGui window) when open.
    void Draw(const std::vector<DebugActionView>& actions);

private:
    bool open_ = false;
};

}  // namespace zorvic::client

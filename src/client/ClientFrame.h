// ClientFrame: everything the window shows in one frame, as read from the game
// state: the 3D world, the canvases (HUD, windows, loading window, and the views
// floating in the world) and the debug console's named actions. The client
// draws only this; the game decides it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/WorldScene.h"
#include "platform/Canvas.h"

namespace zorvic::client {

struct DebugActionView {
    std::string name;
    std::function<void()> run;
};

struct ClientFrame {
    WorldScene world;
    std::vector<platform::Canvas*> canvases;
    std::vector<DebugActionView> debugActions;

    void Clear() {
        world.Clear();
        canvases.clear();
        debugActions.clear();
    }
};

}  // namespace zorvic::client

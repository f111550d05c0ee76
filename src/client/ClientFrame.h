// ClientFrame: everything the window shows in one frame, as read from the game
// state: the 3D world, the canvases (HUD, windows, loading window, and the views
// floating in the world) and the debug console's named actions. The client
// draws only this; the game decides it.
#pragma once

#include <vector>

#include "client/WorldScene.h"
#include "platform/Canvas.h"
#include "platform/DebugConsole.h"

namespace zorvic::client {

struct ClientFrame {
    WorldScene world;
    std::vector<platform::Canvas*> canvases;
    platform::DebugConsole* console = nullptr;  // its named actions

    void Clear() {
        world.Clear();
        canvases.clear();
        console = nullptr;
    }
};

}  // namespace zorvic::client

// ClientFrame: everything the window shows in one frame, as read from the game
// state: the 3D world, the canvases (HUD, windows, loading window, and the views
// floating in the world), the hero's portrait in the equipment window and the
// debug console's named actions. The client draws only this; the game decides it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/DrawContext.h"
#include "client/GroundMesh.h"
#include "client/PortraitRequest.h"
#include "client/WorldScene.h"
#include "platform/services/DebugConsole.h"
#include "platform/widgets/Canvas.h"

namespace zorvic::client {

struct ClientFrame {
    WorldScene world;
    std::optional<GroundDescription> ground;  // set when the ground is new or changed
    std::vector<platform::Canvas*> canvases;
    platform::DebugConsole* console = nullptr;  // its named actions
    std::string warning;  // a problem the player must see (a save that cannot be written); empty when none
    std::optional<PortraitRequest> portrait;  // the hero in the equipment window, while it shows
    bool windowOpen = false;  // one of the game's windows is open (the controls hint waits then)
    std::vector<DrawContext::KeepClear> hudPanels;  // what the views over the world keep off (points, y down)

    void Clear() {
        world.Clear();
        ground.reset();
        canvases.clear();
        console = nullptr;
        warning.clear();
        portrait.reset();
        windowOpen = false;
        hudPanels.clear();
    }
};

}  // namespace zorvic::client

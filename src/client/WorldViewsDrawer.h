// WorldViewsDrawer: the views anchored in the world (health bars, floating
// numbers, refresh signs), projected through the camera and drawn flat on
// the screen, nearer ones over farther ones.
#pragma once

#include "client/ClientFrame.h"
#include "client/DrawContext.h"

namespace zorvic::client {

class WorldViewsDrawer {
public:
    static constexpr float kBarWidth = 84.0f;  // points
    static constexpr float kBarHeight = 9.0f;
    // World height of one unit of the game's world-canvas font size.
    static constexpr float kWorldUnitsPerFontSize = 0.22f;

    static void Draw(const DrawContext& context, const ClientFrame& frame);

    // Pixel height of a world-space text of the given size at the given depth.
    static float TextPixels(const CameraView& camera, float size, float depth, float screenHeight);
};

}  // namespace zorvic::client

// HeroPortrait: the hero in the equipment window's 3-D view, wearing what it
// wears. The world's renderer draws the posed model into a texture of its own
// that the interface shows inside the window, so
// the pages stacked over the window cover it as they cover the rest. The hero
// breathes in its idle pose and sways slowly about the angle the window
// authors, the camera at the authored distance. The picture is drawn again 30
// times a second at most (the sway moves a quarter of a degree in that time), at once
// when the hero's gear or the view's size changes.
#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "client/PortraitCadence.h"
#include "client/PortraitRequest.h"
#include "client/WorldScene.h"

namespace zorvic::client {

class WorldRenderer;

class HeroPortrait {
public:
    static constexpr float kSwayDegrees = 15.0f;
    static constexpr float kSwayPeriod = 12.0f;  // seconds, to and fro
    static constexpr float kFieldOfView = 34.0f;

    HeroPortrait() = default;
    ~HeroPortrait();
    HeroPortrait(const HeroPortrait&) = delete;
    HeroPortrait& operator=(const HeroPortrait&) = delete;

    // Needs a current GL context; the texture's name stays the same from here
    // on, whatever sizes it is drawn at.
    void Init();
    GLuint Texture() const { return texture_; }
    // The part of the texture the last picture took (uv, y up from the bottom).
    glm::vec2 UvExtent() const { return uvExtent_; }

    // Whether the picture must be drawn again for this request, size and time.
    bool Due(const PortraitRequest& request, glm::ivec2 pixels, float time) const {
        return cadence_.Due(request, pixels, time);
    }
    // Draws the hero at that pixel size, `time` seconds into the sway; leaves
    // the window's own framebuffer bound.
    void Render(WorldRenderer& renderer, const PortraitRequest& request, glm::ivec2 pixels, float time);
    // The view is gone: the next one is drawn afresh.
    void Forget() { cadence_.Forget(); }

    // The hero, its shadow and the camera the portrait is drawn with.
    static void Compose(const PortraitRequest& request, float time, WorldScene& scene);

private:
    void Reserve(glm::ivec2 pixels);
    void Release();

    // Drawn straight into the texture, not multisampled: on a software
    // renderer that cost several times the picture itself.
    GLuint texture_ = 0, depth_ = 0, framebuffer_ = 0;
    glm::ivec2 capacity_{0};
    glm::vec2 uvExtent_{1.0f};
    WorldScene scene_;         // kept: a frame allocates nothing once warmed up
    PortraitCadence cadence_;  // what the texture holds
};

}  // namespace zorvic::client

/*
 * Draws the idling hero into an offscreen texture for the interface to show. Init must come first,
 * as Render does nothing without a texture. Render grows the storage if needed, composes a small
 * scene, has the world's renderer draw it, and then records the used part of the texture and what
 * was drawn. Due is the caller's check; Render itself draws whenever it is called with a valid
 * size.
 */
#include "client/HeroPortrait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "client/WorldRenderer.h"

namespace zorvic::client {

namespace {

constexpr float kLookHeight = 0.95f;    // the middle of the hero, helmet to boots
constexpr float kCameraHeight = 1.35f;  // a little above: the view looks down a touch
// Textures grow in steps, so the window's opening animation does not make a new one every frame.
constexpr int kSizeStep = 64;

}  // namespace

HeroPortrait::~HeroPortrait() {
    Release();
}

void HeroPortrait::Init() {
    if (texture_) return;
    glGenTextures(1, &texture_);
    Reserve({kSizeStep, kSizeStep});
}

void HeroPortrait::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed names and capacity let Init build everything again.
    framebuffer_ = depth_ = texture_ = 0;
    capacity_ = {0, 0};
}

void HeroPortrait::Reserve(glm::ivec2 pixels) {
    if (pixels.x <= capacity_.x && pixels.y <= capacity_.y) return;
    // Rounds up to whole steps and never shrinks on either axis: from 64 x 64, a request for 100 x
    // 50 gives 128 x 64.
    const glm::ivec2 size = glm::max(capacity_, (pixels + kSizeStep - 1) / kSizeStep * kSizeStep);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // New storage goes under the same texture name, so a name handed out earlier stays valid.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!depth_) glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    capacity_ = size;
}

void HeroPortrait::Compose(const PortraitRequest& request, float time, WorldScene& scene) {
    scene.Clear();
    // The sway starts at the middle, reaches +15 degrees after 3 seconds and is back at the middle
    // after 6.
    const float sway = kSwayDegrees * std::sin(time * 2.0f * std::numbers::pi_v<float> / kSwayPeriod);
    const glm::mat4 root = glm::rotate(glm::mat4(1.0f), glm::radians(request.yaw + sway), glm::vec3(0, 1, 0));
    scene.AddHero(root, HeroPose::Idle, time, 1.0f, request.tint, request.gear);
    scene.shadows.push_back({glm::vec3(0.0f), 0.8f});
    // The camera in front (the hero turned by 180 faces it), a little above.
    const float distance = std::max(request.distance, 1.0f);
    // The rig faces +z and the camera stands on the -z side, hence the half turn needed to see the
    // hero's face.
    scene.camera = CameraView::LookingAt({0.0f, kCameraHeight, -distance}, {0.0f, kLookHeight, 0.0f});
    scene.camera.verticalFieldOfView = kFieldOfView;
    scene.camera.nearPlane = 0.1f;
    scene.camera.farPlane = distance * 4.0f;
}

void HeroPortrait::Render(WorldRenderer& renderer, const PortraitRequest& request, glm::ivec2 pixels,
                          float time) {
    if (!texture_ || pixels.x < 1 || pixels.y < 1) return;
    Reserve(pixels);
    Compose(request, time, scene_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    renderer.DrawModels(scene_, pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The picture may fill just a corner: 100 pixels in a 128-wide texture give 0.78. Reserve must
    // have run by now, or the capacity would be the old one.
    uvExtent_ = glm::vec2(pixels) / glm::vec2(capacity_);
    cadence_.Drew(request, pixels, time);
}

}  // namespace zorvic::client

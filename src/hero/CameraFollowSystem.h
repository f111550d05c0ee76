// CameraFollowSystem: the world camera eases after the hero at an authored
// offset, after every update system of the frame. The player zooms it (the
// mouse wheel, a pinch) between the authored limits: the zoom scales the
// offset and is kept in the player's preferences, so it survives a restart.
// Registered as a service while it runs, for the window's zoom input.
#pragma once

#include "platform/base/Math.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {
class Filter;
}

namespace zorvic::hero {

struct CameraComponent;

class CameraFollowSystem : public platform::ISystem {
public:
    CameraFollowSystem() = default;
    ~CameraFollowSystem() override;
    CameraFollowSystem(const CameraFollowSystem&) = delete;
    CameraFollowSystem& operator=(const CameraFollowSystem&) = delete;

    void ReadFields(platform::FieldReader& reader);
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

    // Multiplies the zoom (above 1 moves the camera away), within the limits.
    void ZoomBy(float factor);
    float Zoom() const { return zoom_; }

    platform::Vector3 offset{0, 12, -9};
    float minZoom = 0.6f;  // nearest, as a share of the offset
    float maxZoom = 1.6f;  // farthest

private:
    float Clamped(float zoom) const;

    platform::View<CameraComponent> cameras_;
    platform::Filter* players_ = nullptr;
    float zoom_ = 1;
};

}  // namespace zorvic::hero

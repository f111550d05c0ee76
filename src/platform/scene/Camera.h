// Camera: the perspective view of the world from its scene object: it looks
// along the object's forward (+Z) with +Y up. The camera a scene marks with the
// tag "MainCamera" (or, failing that, the first one made) is the main camera,
// registered as Service<Camera>; the window draws the world through it and
// game code maps world points to the screen with it.
//
// Screen points follow the engine's convention: x pixels from the left, y
// pixels from the bottom, z the distance in front of the camera (negative
// behind it), on a screen of Screen::width x Screen::height.
//
// Fields: fieldOfView (vertical, degrees, default 60), nearClipPlane (0.3),
// farClipPlane (1000).
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/ScreenProjection.h"

namespace zorvic::platform {

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    void ReadFields(FieldReader& reader);

    // The registered main camera, or nullptr.
    static Camera* Main();

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The projection of the camera as it stands now, for many points at once.
    ScreenProjection Projection() const;
    // The same for any pose and screen size (the window projects with it too).
    static Vector3 Project(const Vector3& position, const Quaternion& rotation, float fieldOfView,
                           const Vector3& world, Vector2 screen);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace zorvic::platform

/*
 * Reads and checks a camera's lens fields, competes for the main camera slot when created, and
 * projects world points. The projection is rebuilt from the transform and the screen size on each
 * call, so for many points take Projection once.
 */
#include "platform/scene/Camera.h"

#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace zorvic::platform {

void Camera::ReadFields(FieldReader& reader) {
    reader.ReadOptional("fieldOfView", fieldOfView);
    reader.ReadOptional("nearClipPlane", nearClipPlane);
    reader.ReadOptional("farClipPlane", farClipPlane);
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f))
        reader.Fail("fieldOfView", "must lie between 0 and 180 degrees");
    // Checked after all three reads, so a lone field is judged against the defaults: nearClipPlane
    // 2000 fails against the default farClipPlane of 1000.
    if (!(nearClipPlane > 0.0f && farClipPlane > nearClipPlane)) {
        reader.Fail("farClipPlane", "the clip planes must satisfy 0 < nearClipPlane < farClipPlane");
    }
}

Camera* Camera::Main() {
    return Service<Camera>::Find();
}

void Camera::OnCreate() {
    Camera* current = Service<Camera>::Find();
    const bool tagged = GetSceneObject().CompareTag("MainCamera");
    // The first camera takes the empty slot. A tagged one later displaces an untagged one, but
    // never another tagged one.
    if (!current || (tagged && !current->GetSceneObject().CompareTag("MainCamera")))
        Service<Camera>::Set(this);
}

void Camera::OnDestroy() {
    Service<Camera>::Unset(this);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return Projection()(world);
}

ScreenProjection Camera::Projection() const {
    const Transform& t = GetTransform();
    return ScreenProjection(t.Position(), t.Rotation(), fieldOfView,
                            Vector2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
}

Vector3 Camera::Project(const Vector3& position, const Quaternion& rotation, float fieldOfView,
                        const Vector3& world, Vector2 screen) {
    return ScreenProjection(position, rotation, fieldOfView, screen)(world);
}

}  // namespace zorvic::platform

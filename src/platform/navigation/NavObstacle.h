// NavObstacle: makes its object block the navigation grid while it is active
// in the hierarchy (a barricade across a way, a bridge's blocker): a box
// around the object's position, turned with its yaw, added to the
// NavigationWorld when the object is created and gone with the object.
//
// Fields: halfExtents ([x, z], world units, required).
#pragma once

#include "platform/base/Math.h"
#include "platform/navigation/NavGrid.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::platform {

class FieldReader;

class NavObstacle : public Behaviour {
public:
    Vector2 halfExtents{0.5f, 0.5f};

    void ReadFields(FieldReader& reader);
    // False before the object is created or without a NavigationWorld.
    bool IsRegistered() const { return registered_; }

protected:
    void OnCreate() override;

private:
    NavGrid::ObstacleId id_ = 0;
    bool registered_ = false;
};

}  // namespace zorvic::platform

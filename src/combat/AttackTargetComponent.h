// AttackTargetComponent: Something the hero can attack (an enemy or a harvestable node). position
// and distanceToPlayer (squared, on the ground plane) are refreshed every tenth
// frame by SynchronizeTransformPositionSystem; isActive tells whether the
// object is shown or culled for distance.
#pragma once

#include "platform/base/Math.h"

namespace zorvic::platform {
class SceneObject;
class Transform;
}  // namespace zorvic::platform

namespace zorvic::combat {

class IBuffable;
class IDamagable;

struct AttackTargetComponent {
    platform::SceneObject* sceneObject = nullptr;
    platform::Transform* transform = nullptr;
    IBuffable* buffable = nullptr;  // may be absent
    IDamagable* target = nullptr;
    platform::Vector3 position{0};
    float distanceToPlayer = 0;
    bool isActive = true;
};

}  // namespace zorvic::combat

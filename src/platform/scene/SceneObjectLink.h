// SceneObjectLink: the component every scene object's entity carries, leading
// back from the entity to its object (and so to its transform) for systems
// that start from a filter.
#pragma once

namespace zorvic::platform {

class SceneObject;

struct SceneObjectLink {
    SceneObject* sceneObject = nullptr;
};

}  // namespace zorvic::platform

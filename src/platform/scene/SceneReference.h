// SceneReference: a scene by its name and its file, as data and the scene
// manager name it.
#pragma once

#include <string>

namespace zorvic::platform {

struct SceneReference {
    std::string name;  // "world"
    std::string path;  // "scenes/world.json"
    bool operator==(const SceneReference&) const = default;
};

}  // namespace zorvic::platform

// BuildingData: what a building is to the player (its name, which is also the
// prefix of its save keys, its texts and icon) and its looks per level.
//
// Authored as the building's "buildingData" object: {"name": "TrainingBase",
// "description": "...", "tierDescription": "...", "icon": "Wood", "visuals":
// ["Visuals/Level0", ...]}; every key optional, the name defaulting to the
// scene object's name.
#pragma once

#include <string>
#include <vector>

namespace zorvic::platform {
class FieldReader;
class SceneObject;
}  // namespace zorvic::platform

namespace zorvic::buildings {

struct BuildingData {
    std::string name;
    std::string description;
    std::string tierDescription;
    std::string icon;  // sprite name
    std::vector<platform::SceneObject*> visuals;

    void ReadFields(platform::FieldReader& reader);
};

}  // namespace zorvic::buildings

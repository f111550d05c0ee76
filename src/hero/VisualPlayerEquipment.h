// VisualPlayerEquipment: shows equipped items on the hero's body. Each slot has
// a root where the item's model object is attached and, optionally, a default
// body part shown while the slot is empty. Models are scene objects; the
// client draws them by name and reads their VisualEquipment (trail state).
#pragma once

#include <string>
#include <vector>

#include "hero/IEquippable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {
class SceneObject;
}

namespace zorvic::hero {

// On every item model: its weapon trail, if it has one.
class VisualEquipment : public platform::Behaviour {
public:
    bool hasTrail = false;
    bool trailEmitting = false;
    platform::Color trailColor{1, 1, 1, 1};
};

struct VisualSlot {
    bool returnDefault = false;
    platform::SceneObject* defaultItem = nullptr;
    std::string itemType;
    platform::SceneObject* root = nullptr;
    platform::SceneObject* currentObject = nullptr;
};

class VisualPlayerEquipment : public platform::Behaviour {
public:
    void ReadFields(platform::FieldReader& reader);

    void Equip(const VisualItem& item);
    void Unequip(const VisualItem& item);
    // The weapon trail of the first slot, when that slot shows a model with one.
    void SetTrail(bool emitting);

    std::vector<VisualSlot> visualSlots;

private:
    VisualSlot* FindSlot(const std::string& itemType);
};

}  // namespace zorvic::hero

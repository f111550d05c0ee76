// What the hero needs of an item it puts on or takes off: the stat modifiers it
// carries, its on-hit effect, and how it looks on the body. Items implement it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace zorvic::stats {
class StatModifier;
}

namespace zorvic::combat {
class IModifier;
}

namespace zorvic::hero {

// How an equipped item shows on the hero.
struct VisualItem {
    std::string itemType;  // the slot kind: "Weapon", "Shield", "Helmet", ...
    std::string model;     // object template of the model; a plain object of that name when none exists
    platform::Color color{1, 1, 1, 1};  // the trail's colour (rarity or tool tier)
    std::string classEffect;            // particle effect of a weapon's elemental class, empty for none
    bool isWeapon = false;
};

class IEquippable {
public:
    virtual ~IEquippable() = default;
    virtual const std::vector<stats::StatModifier*>& EquipStats() const = 0;
    // Equipment (weapons, armour, tools) as opposed to rings and the like.
    virtual bool IsEquipment() const = 0;
    // The on-hit effect, or nullptr.
    virtual combat::IModifier* OnHitModifier() const = 0;
    virtual VisualItem Visual() const = 0;
};

}  // namespace zorvic::hero

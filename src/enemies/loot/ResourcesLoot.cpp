/*
 * Pays an amount of one resource into the hero's wallet and words the same amount for views and
 * for the floating reward text.
 */
#include "enemies/loot/ResourcesLoot.h"

#include "core/FloatExtension.h"
#include "economy/Cost.h"
#include "economy/ResourcesData.h"
#include "hero/Player.h"

namespace zorvic::enemies {

void ResourcesLoot::Collect(hero::Player& player) {
    player.resourcesData += economy::Cost{{resourceType, amount}};
}

std::pair<std::string, std::string> ResourcesLoot::GetData(hero::Player& player) {
    // A lookup with find adds no entry for a kind without an icon; the kind's name then stands in
    // as the sprite name.
    const auto icon = player.resourcesData.icons.find(resourceType);
    return {core::FloatExtension::Format(amount),
            icon != player.resourcesData.icons.end() ? icon->second
                                                     : std::string(economy::ResourceTypeName(resourceType))};
}

std::string ResourcesLoot::ToString() const {
    return RewardText(resourceType, amount);
}

// Takes its amount as an argument so that a subclass can show a scaled one.
std::string ResourcesLoot::RewardText(economy::ResourceType type, float amount) {
    return "+" + core::FloatExtension::Format(amount) + " " + economy::SpriteTag(economy::ResourceTypeName(type));
}

}  // namespace zorvic::enemies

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
    const auto icon = player.resourcesData.icons.find(resourceType);
    return {core::FloatExtension::Format(amount),
            icon != player.resourcesData.icons.end() ? icon->second
                                                     : std::string(economy::ResourceTypeName(resourceType))};
}

std::string ResourcesLoot::ToString() const {
    return "+" + core::FloatExtension::Format(amount) + " " +
           economy::SpriteTag(economy::ResourceTypeName(resourceType));
}

}  // namespace zorvic::enemies

/*
 * Applies the income scale both when paying and in the reward text, leaving the stored amount
 * unscaled, so the two agree: 12 at 1.5 pays and shows 18.
 */
#include "enemies/loot/SingleResource.h"

#include "economy/Cost.h"
#include "economy/ResourcesData.h"
#include "hero/Player.h"

namespace zorvic::enemies {

void SingleResource::Collect(hero::Player& player) {
    player.resourcesData += economy::Cost{{resourceType, amount * incomeScale}};
}

std::string SingleResource::ToString() const {
    return RewardText(resourceType, amount * incomeScale);
}

}  // namespace zorvic::enemies

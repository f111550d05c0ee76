// ResourcesLoot: an amount of one resource kind, paid into the hero's wallet.
#pragma once

#include "economy/ResourceType.h"
#include "items/ILootable.h"

namespace zorvic::enemies {

class ResourcesLoot : public items::ILootable {
public:
    ResourcesLoot(economy::ResourceType type, float amount) : resourceType(type), amount(amount) {}

    void Collect(hero::Player& player) override;
    std::pair<std::string, std::string> GetData(hero::Player& player) override;
    // "+12 <sprite="Gold" index=0>"
    std::string ToString() const override;
    // The reward text of an amount of a kind.
    static std::string RewardText(economy::ResourceType type, float amount);

    economy::ResourceType resourceType;
    float amount;
};

}  // namespace zorvic::enemies

// Tool: a hatchet or a pickaxe of one of fifteen tiers. It is never upgraded;
// its stats are fixed by its stored wrappers. Its six goals count the wood
// (hatchet) or stone (pickaxe) gathered while it is equipped: passive rewards
// join the hero for good once reached, even when the tool lies in the bag;
// the others only while it is equipped.
#pragma once

#include "items/EquipableItem.h"
#include "items/Goal.h"
#include "platform/base/Event.h"

namespace zorvic::items {

struct ToolData;

class Tool : public EquipableItem {
public:
    Tool() = default;
    ~Tool() override;

    std::string ToString() const override;
    void StatsInit(const ItemConfig& config) override;
    void OnEquip() override;
    void OnUnequip() override;
    void UpdateValue() override {}
    economy::Cost GetSellCost() const override { return {}; }

    hero::VisualItem Visual() const override;

    bool IsHatchet() const { return configType == ItemConfigType::Hatchet; }
    // The harvest event: counts the tool's own resource, then checks the goals.
    void OnMinedResources(economy::ResourceType type, float amount);

    float goalsAchieved = 0;
    GoalsData goal;
    int tier = 1;
    const ToolData* data = nullptr;  // its tier's look, from the configuration

private:
    void BuildGoals();
    void CheckGoals(bool notify);
    bool AddToHero(Goal& goal);
    void RemoveFromHero(Goal& goal);
    void StopCounting();

    platform::Subscription counting_;
};

}  // namespace zorvic::items

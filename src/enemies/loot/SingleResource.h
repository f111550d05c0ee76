// SingleResource: one resource reward that the game's income scale (the
// game-speed factor of the balancing tools, 1 in normal play) multiplies when
// it is paid. It may lie on the ground as a pickup; its view and glow are grey.
// `chance` is carried with it for the data that authors one; no rule reads it.
#pragma once

#include "enemies/loot/ResourcesLoot.h"

namespace zorvic::enemies {

class SingleResource : public ResourcesLoot {
public:
    static constexpr platform::Color kColor{0.62f, 0.62f, 0.62f, 1};

    SingleResource(economy::ResourceType type, float amount, float chance, float incomeScale = 1)
        : ResourcesLoot(type, amount), chance(chance), incomeScale(incomeScale) {}

    // Pays amount x incomeScale.
    void Collect(hero::Player& player) override;
    // The paid amount: "+24 <sprite="Wood" index=0>" for 12 at a scale of 2.
    std::string ToString() const override;
    platform::Color GetColor() const override { return kColor; }

    float chance;
    float incomeScale;
};

}  // namespace zorvic::enemies

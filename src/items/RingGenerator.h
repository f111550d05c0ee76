// RingGenerator: the jeweller's rings. The building level sets the ring value
// v (about ten per level), which sets how many stats a ring gets and how
// strong they are; each stat reaches its candidate's max value at v = 100.
#pragma once

#include <memory>
#include <vector>

#include "core/Savable.h"
#include "items/Ring.h"
#include "items/StatForRing.h"

namespace zorvic::platform {
class Random;
}
namespace zorvic::stats {
class PlayerStats;
}

namespace zorvic::items {

class Inventory;

class RingGenerator {
public:
    explicit RingGenerator(platform::Random& random);

    // The hero whose power is watched and whose inventory's configuration
    // initialises the rings.
    void Init(stats::PlayerStats& heroStats, Inventory& inventory);
    // An initialised ring; not yet in the inventory.
    std::unique_ptr<Ring> GenerateRing(int buildLevel);

    // A stat's base at ring value v.
    static float Power(const StatForRing& candidate, float v);
    // Attack x AttackSpeed / 100 x Health, remembered at its highest.
    float GetHeroPower();
    float CalcRingValue();
    static float GetCostFromValue(float value);

    std::vector<StatForRing> listStats;
    core::SavableFloat cachedMaxPower{"cachedMaxPower", 1};

private:
    platform::Random& random_;
    stats::PlayerStats* heroStats_ = nullptr;
    Inventory* inventory_ = nullptr;
};

}  // namespace zorvic::items

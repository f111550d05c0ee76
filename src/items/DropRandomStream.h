// DropRandomStream: how often killed enemies drop an item of one rarity. Each
// drop in a period makes the next one rarer, weaker enemies count less, and
// the period (one, two or three days, aligned to UTC midnights since 1970)
// resets at the first kill after it turns over. The counters are saved.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "balance/Rarity.h"
#include "core/Savable.h"

namespace zorvic::platform {
class IClock;
class Random;
}  // namespace zorvic::platform

namespace zorvic::items {

using balance::Rarity;

class DropRandomStream {
public:
    DropRandomStream(std::string name, Rarity rarity, float baseLineHp, std::function<float(int)> getCountMob,
                     std::function<float(float)> projectionProbability, std::int64_t coolDown,
                     platform::IClock& clock, platform::Random& random);

    // One test for a killed enemy: true means an item of the stream's rarity drops.
    bool TestDropOnKill(float enemyHP, float dropCoef);
    // The chance the next test succeeds against that enemy, without drawing.
    float Chance(float enemyHP, float dropCoef);
    // Starts the period's count anew (the balancing bot).
    void Refresh();

    std::string name;
    Rarity rarity;
    float baseLineHp;
    std::function<float(int)> getCountMob;
    std::function<float(float)> projectionProbability;
    core::SavableInt countDropped;
    core::SavableLong lastRefresh;
    std::int64_t coolDown;

private:
    void ResetIfPeriodTurned();

    platform::IClock& clock_;
    platform::Random& random_;
};

}  // namespace zorvic::items

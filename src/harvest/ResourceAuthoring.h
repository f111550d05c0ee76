// The designer's formulas behind every tree and stone value: SetSize picks the
// size class and scale, Balance derives amounts, mining rate and respawn time
// from the zone. The game never runs them; `zorvic author nodes` writes their
// results into the scene files. Nodes marked handBalance are left alone.
#pragma once

#include "economy/ResourceType.h"

namespace zorvic::platform {
class Random;
}

namespace zorvic::harvest {

// What the formulas read and write of one node.
struct ResourceValues {
    economy::ResourceType type = economy::ResourceType::Wood;
    int zoneId = 0;
    bool handBalance = false;
    int hardLevel = 0;
    float miningCoef = 0;
    float baseAmount = 0;
    float finalAmount = 0;
    float respawnTime = 0;
    float expReward = 0;
    float scale = 1;
};

class ResourceAuthoring {
public:
    // 0.65, 1 and 1.5 for the three classes; 0.25 x class + 0.75 beyond them.
    static float BaseScale(int hardLevel);

    // The size class (a random one for a negative size; always 0 in the start
    // and special zones) and its scale.
    static void SetSize(ResourceValues& node, int size, platform::Random& random);

    // Respawn time (the given one when positive), amount and mining rate of
    // the node's zone and class. Only trees and stones are balanced.
    static void Balance(ResourceValues& node, float amountCoef, float respawnTime);
};

}  // namespace zorvic::harvest

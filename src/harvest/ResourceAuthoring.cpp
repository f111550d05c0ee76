/*
 * Turns a node's zone, size class and tuning factors into the scale, amount, mining rate and
 * respawn time it is authored with. All functions are stateless and work in place on one
 * ResourceValues. SetSize has to come before Balance, which reads the hardLevel that SetSize
 * stores.
 */
#include "harvest/ResourceAuthoring.h"

#include <cmath>

#include "platform/services/Random.h"

namespace zorvic::harvest {

float ResourceAuthoring::BaseScale(int hardLevel) {
    switch (hardLevel) {
        case 0:
            return 0.65f;
        case 1:
            return 1.0f;
        case 2:
            return 1.5f;
        default:
            return 0.25f * static_cast<float>(hardLevel) + 0.75f;
    }
}

void ResourceAuthoring::SetSize(ResourceValues& node, int size, platform::Random& random) {
    if (node.handBalance) return;
    node.hardLevel = size;
    if (size < 0) {
        const float r = random.Range(0.0f, 100.0f);
        node.hardLevel = r >= 85 ? 2 : (r >= 55 ? 1 : 0);
    }
    // Overrides the class after the draw, so a negative size uses up a random number in these
    // zones too.
    if (node.zoneId <= 0) node.hardLevel = 0;
    node.scale = BaseScale(node.hardLevel);
}

void ResourceAuthoring::Balance(ResourceValues& node, float amountCoef, float respawnTime) {
    if (node.handBalance) return;
    if (node.type != economy::ResourceType::Wood && node.type != economy::ResourceType::Stone) return;
    const auto zone = static_cast<float>(node.zoneId);
    node.respawnTime = respawnTime > 0 ? respawnTime : 50 * zone + 150;
    node.expReward = 0;
    float a = 12 * std::pow(1.65f, zone);
    float h = 4 * a * (1 + 0.05f * zone);
    // Applied after h is derived, so amountCoef changes the yield but not the damage needed. Zone
    // 1, class 1, coefficient 1: a = 19.8 x 1.5 = 29.7, h = 83.16 x 2 = 166.32, miningCoef about
    // 0.179.
    a *= amountCoef;
    if (node.hardLevel == 2) {
        h *= 6;
        a *= 4;
    } else if (node.hardLevel == 1) {
        h *= 2;
        a *= 1.5f;
    }
    const float c = node.zoneId == 0 ? 10.0f : (node.zoneId == -1 ? 5.0f : a);
    const float damageToExhaust = node.zoneId == 0 ? 60.0f : (node.zoneId == -1 ? 40.0f : h);
    node.miningCoef = c / damageToExhaust;
    node.baseAmount = c;
    node.finalAmount = c;
}

}  // namespace zorvic::harvest

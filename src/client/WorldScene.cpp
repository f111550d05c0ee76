#include "client/WorldScene.h"

namespace zorvic::client {

void WorldScene::AddHero(const glm::mat4& root, HeroPose pose, float time, float swingSpeed, glm::vec4 tint,
                         const HeroGear& gear) {
    const auto parts = HeroRig::Pose(pose, time, swingSpeed);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        items.push_back({parts[i].model, root * parts[i].local, tint, true});
    const glm::mat4 hand = root * parts[6].local;
    if (gear.weapon.Worn()) {
        items.push_back({gear.weapon.model, hand, tint * gear.weapon.tint, true});
    } else {
        items.push_back({parts[6].model, hand, tint, true});
    }
    if (gear.aura.a > 0) items.push_back({Model::WeaponAura, hand, gear.aura, true});
    auto wear = [&](const HeroGear::Piece& piece, std::initializer_list<int> on) {
        if (!piece.Worn()) return;
        for (const int part : on)
            items.push_back({piece.model, root * parts[part].local, tint * piece.tint, true});
    };
    wear(gear.armor, {0});
    wear(gear.helmet, {1});
    wear(gear.shield, {2});
    wear(gear.gloves, {2, 3});
    wear(gear.boots, {4, 5});
}

}  // namespace zorvic::client

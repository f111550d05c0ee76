/*
 * Turns posed rigs and polylines into DrawItems appended to the scene's list. Hero and enemy parts
 * come from their rigs in local space and are multiplied by the caller's root, while line segments
 * are built straight in world space. The methods only append, so whoever reuses a scene has to
 * call Clear between frames or old items pile up.
 */
#include "client/WorldScene.h"

#include <cmath>

namespace zorvic::client {

void WorldScene::AddHero(const glm::mat4& root, HeroPose pose, float time, float swingSpeed, glm::vec4 tint,
                         const HeroGear& gear) {
    heroRoot = root;
    const auto parts = HeroRig::Pose(pose, time, swingSpeed);
    // Stops one short of the end: the hand part, read as index 6, is added below with either the
    // worn weapon's model or its own.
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

void WorldScene::AddEnemy(EnemyKind kind, const glm::mat4& root, const EnemyAnimation& animation,
                          glm::vec4 tint) {
    const EnemyParts posed = EnemyRig::Pose(kind, animation.pose, animation.progress, animation.time);
    // Colours multiplied past 1 wash out towards a warm white.
    const glm::vec3 flash = glm::mix(glm::vec3(1.0f), glm::vec3(2.6f, 1.7f, 1.6f), animation.flash);
    // The flash scales colour only, so fading stays independent of it. At flash 0.5 the factor is
    // (1.8, 1.35, 1.3).
    const glm::vec4 look(glm::vec3(tint) * flash, tint.a * animation.alpha);
    for (int i = 0; i < posed.count; ++i) {
        const HeroPart& part = posed.parts[static_cast<std::size_t>(i)];
        items.push_back({part.model, root * part.local, look});
    }
}

void WorldScene::AddLine(const glm::vec3* points, std::size_t count, float width, glm::vec4 color) {
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const glm::vec3 along = points[i + 1] - points[i];
        const float length = glm::length(along);
        // Skips repeated points, which would divide by zero below; written negated so that a NaN
        // length is skipped too.
        if (!(length > 1e-4f)) continue;
        const glm::vec3 z = along / length;
        glm::vec3 x = glm::cross(glm::vec3(0, 1, 0), z);
        // A vertical segment is parallel to the up vector, so the cross product vanishes and a
        // fixed sideways axis stands in.
        x = glm::length(x) > 1e-4f ? glm::normalize(x) : glm::vec3(1, 0, 0);
        const glm::vec3 y = glm::cross(z, x);
        // Length goes into the z column and width into x and y. From (0,0,0) to (0,0,5) at width
        // 0.2, the columns are (0.2,0,0), (0,0.2,0) and (0,0,5), starting at the first point.
        const glm::mat4 world(glm::vec4(x * width, 0), glm::vec4(y * width, 0), glm::vec4(z * length, 0),
                              glm::vec4(points[i], 1));
        items.push_back({Model::LineBand, world, color});
    }
}

}  // namespace zorvic::client

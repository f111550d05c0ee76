#include "client/ParticleBurst.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvic::client {
namespace {

glm::vec3 Middle(const WorldScene& world) {
    glm::vec3 sum(0);
    for (const DrawItem& item : world.items) sum += glm::vec3(item.world[3]);
    return sum / static_cast<float>(std::max<std::size_t>(1, world.items.size()));
}

float Spread(const WorldScene& world, glm::vec3 from) {
    float far = 0;
    for (const DrawItem& item : world.items) far = std::max(far, glm::distance(glm::vec3(item.world[3]), from));
    return far;
}

// A burst throws its pieces out from its place, fading as it goes, rests
// them on the ground and is over at its duration; the same seed scatters the
// same way, another seed another way.
TEST(ParticleBurstTest, PiecesFlyOutFadeAndEndWithTheDuration) {
    for (const char* effect : {"HitSpark", "ShellExplosion", "WoodChips", "StoneChips", "NodeHit", "Splash",
                               "LifeSteal"}) {
        const BurstLook* look = ParticleBurst::Find(effect);
        ASSERT_TRUE(look) << effect;
        const glm::vec3 at(2, 0.5f, -1);
        WorldScene start, mid, late, over, before;
        ParticleBurst::Add(*look, at, 0.0f, 0.6f, 7, start);
        ParticleBurst::Add(*look, at, 0.2f, 0.6f, 7, mid);
        ParticleBurst::Add(*look, at, 0.5f, 0.6f, 7, late);
        ParticleBurst::Add(*look, at, 0.6f, 0.6f, 7, over);
        ParticleBurst::Add(*look, at, -0.1f, 0.6f, 7, before);
        EXPECT_GE(static_cast<int>(start.items.size()), look->pieces) << effect;
        EXPECT_LT(Spread(start, at), 1e-3f + look->flash * 0.4f) << effect << ": all at the place at first";
        EXPECT_GT(Spread(mid, at), 0.2f) << effect << ": thrown out";
        EXPECT_TRUE(over.items.empty()) << effect;
        EXPECT_TRUE(before.items.empty()) << effect;
        for (const DrawItem& item : late.items) {
            EXPECT_EQ(item.model, Model::Particle);
            EXPECT_LT(item.tint.a, start.items.front().tint.a) << effect << ": fading";
            EXPECT_GE(item.world[3].y, 0.0f) << effect << ": never under the ground";
        }
        WorldScene again, other;
        ParticleBurst::Add(*look, at, 0.2f, 0.6f, 7, again);
        ParticleBurst::Add(*look, at, 0.2f, 0.6f, 8, other);
        EXPECT_EQ(Middle(again), Middle(mid)) << effect;
        EXPECT_NE(Middle(other), Middle(mid)) << effect;
    }
    EXPECT_EQ(ParticleBurst::Find("WeaponFire"), nullptr) << "a weapon's glow is drawn on the weapon";
    EXPECT_EQ(ParticleBurst::Find(""), nullptr);
    EXPECT_NE(ParticleBurst::SeedOf({1, 0, 0}, 3.0), ParticleBurst::SeedOf({1, 0, 0}, 3.5));
}

// The moon-essence glow stays on its group for all its lives: at any age,
// however late, there are pale blue motes around and above the carrier, never
// far off and never under the ground.
TEST(ParticleBurstTest, ALastingAuraKeepsRisingAroundItsCarrier) {
    const BurstLook* look = ParticleBurst::Find("MoonEssenceAura");
    ASSERT_TRUE(look);
    const glm::vec3 at(5, 0, 3);
    for (const float age : {0.0f, 0.4f, 1.7f, 1.9f, 60.3f, 86400.5f}) {
        WorldScene world;
        ParticleBurst::AddLasting(*look, at, age, 11, world);
        ASSERT_FALSE(world.items.empty()) << age;
        EXPECT_LT(Spread(world, at), 2.5f) << age << ": stays with the carrier";
        for (const DrawItem& item : world.items) {
            EXPECT_GE(item.world[3].y, 0.0f) << age;
            EXPECT_GT(item.tint.b, item.tint.r) << age << ": pale blue";
        }
    }
    WorldScene never;
    ParticleBurst::AddLasting(*look, at, -1.0f, 11, never);
    EXPECT_TRUE(never.items.empty());
}

}  // namespace
}  // namespace zorvic::client

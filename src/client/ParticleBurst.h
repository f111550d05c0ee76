// ParticleBurst: how the window draws the game's short effects (a hit's
// sparks, a shell's explosion, the chips off a tree or stone, a splash, a life
// steal, the moon-essence motes rising off a group that pays it): a dozen small pieces thrown out from the effect's place, falling,
// shrinking and fading over its duration, with a flash at the heart of an
// explosion. Each burst scatters its own way (seeded from where and when it
// was played) and the same way in every frame and run. Effects the window
// shows another way (a weapon's glow, a burn's flames) have no burst.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "client/WorldScene.h"

namespace zorvic::client {

struct BurstLook {
    int pieces = 8;
    glm::vec4 from{1.0f}, to{1.0f};  // colour at the start and the end
    float speed = 3.0f;              // how fast pieces leave (units per second)
    float rise = 0.5f;               // how much of their start is upward (0 flat, 1 straight up)
    float gravity = 9.0f;
    float size = 0.12f;
    float flash = 0.0f;  // radius of the flash at the heart (0: none)
    int smoke = 0;       // grey puffs that rise and swell after the flash
};

class ParticleBurst {
public:
    // The look of a named effect; nothing for one without a burst.
    static const BurstLook* Find(std::string_view effect);
    // The pieces `age` seconds into a burst of `duration` seconds at `at`;
    // nothing before it starts or once it is over.
    static void Add(const BurstLook& look, glm::vec3 at, float age, float duration, std::uint32_t seed,
                    WorldScene& world);
    // An effect that lasts (an aura kept on an enemy for all its lives): its
    // burst over and over, three at a time, each a third of a round apart.
    static void AddLasting(const BurstLook& look, glm::vec3 at, float age, std::uint32_t seed, WorldScene& world);
    // A seed that tells bursts apart: from where and when one was played.
    static std::uint32_t SeedOf(glm::vec3 at, double startedAt);
};

}  // namespace zorvic::client

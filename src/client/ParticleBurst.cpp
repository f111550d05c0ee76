/*
 * Works out a burst from its age alone: no piece is stored or moved from frame to frame, so any
 * moment can be drawn at any frame rate. A caller finds the look by the effect's name, makes a
 * seed from the place and time of the start, and calls Add each frame, which appends particles to
 * the scene's items. Lasting effects go through AddLasting, which runs Add for three overlapping
 * rounds. Randomness comes from hashing the seed with a counter, so equal arguments give an equal
 * picture.
 */
#include "client/ParticleBurst.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace zorvic::client {

namespace {

struct Named {
    std::string_view effect;
    BurstLook look;
};

// Pieces, start and end colour, speed, rise, gravity, size, flash, smoke.
const std::array<Named, 8> kLooks{{
    {"HitSpark", {10, {1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.45f, 0.1f, 0.0f}, 6.0f, 0.45f, 10.0f, 0.24f, 0.0f}},
    {"ShellExplosion",
     {16, {1.0f, 0.8f, 0.3f, 1.0f}, {0.7f, 0.15f, 0.05f, 0.0f}, 5.0f, 0.6f, 6.0f, 0.4f, 1.3f, 7}},
    {"WoodChips", {9, {0.72f, 0.5f, 0.28f, 1.0f}, {0.5f, 0.34f, 0.18f, 0.0f}, 4.5f, 0.7f, 12.0f, 0.3f, 0.0f}},
    {"StoneChips",
     {9, {0.75f, 0.75f, 0.72f, 1.0f}, {0.45f, 0.45f, 0.45f, 0.0f}, 4.5f, 0.7f, 12.0f, 0.3f, 0.0f}},
    {"NodeHit", {9, {1.0f, 0.9f, 0.45f, 1.0f}, {0.8f, 0.6f, 0.2f, 0.0f}, 4.5f, 0.7f, 12.0f, 0.28f, 0.0f}},
    {"Splash", {14, {0.6f, 0.85f, 1.0f, 0.9f}, {0.3f, 0.55f, 1.0f, 0.0f}, 6.0f, 0.15f, 3.0f, 0.26f, 0.0f}},
    {"LifeSteal", {8, {1.0f, 0.25f, 0.3f, 1.0f}, {1.0f, 0.55f, 0.6f, 0.0f}, 2.0f, 0.95f, -2.0f, 0.24f, 0.0f}},
    {"MoonEssenceAura",
     {6, {0.8f, 0.9f, 1.0f, 0.95f}, {0.45f, 0.6f, 1.0f, 0.0f}, 0.5f, 0.97f, -0.6f, 0.21f, 0.0f}},
}};

// How long one round of a lasting effect's burst takes.
constexpr float kLastingRound = 1.8f;

// A deterministic value in [0, 1) from a seed and a counter.
float Unit(std::uint32_t seed, std::uint32_t n) {
    // Multiplying the counter by a large odd number sets neighbouring counters far apart; the
    // shifts and products below then mix the bits.
    std::uint32_t x = seed ^ (n * 0x9E3779B9u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // Only the upper 24 bits are kept, as many as a float holds exactly. With all 32 the largest
    // values would round up to 1.0 and break the range.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

// A height in the world, not relative to the burst's place; pieces are kept from sinking below it.
constexpr float kGround = 0.03f;

}  // namespace

// The pointer leads into the constant table, so it stays valid and must not be freed.
const BurstLook* ParticleBurst::Find(std::string_view effect) {
    for (const Named& named : kLooks) {
        if (named.effect == effect) return &named.look;
    }
    return nullptr;
}

void ParticleBurst::AddLasting(const BurstLook& look, glm::vec3 at, float age, std::uint32_t seed,
                               WorldScene& world) {
    // Written as a negated test so that NaN is turned away too. Infinity has to go as well, since
    // it can't be converted to a round number below.
    if (!(age >= 0) || !std::isfinite(age)) return;
    for (std::uint32_t k = 0; k < 3; ++k) {
        // The copies are 0.6 s apart. At age 1.0 they stand at 1.0, 1.6 and 2.2: the first two are
        // that far into round 0, the third is 0.4 into round 1.
        const float shifted = age + kLastingRound * static_cast<float>(k) / 3.0f;
        const auto round = static_cast<std::uint32_t>(std::floor(shifted / kLastingRound));
        // Round and copy both go into the seed, so the motes scatter anew in each round instead of
        // repeating one pattern.
        Add(look, at, std::fmod(shifted, kLastingRound), kLastingRound, seed ^ (round * 0x85EBCA6Bu + k), world);
    }
}

// An FNV-1a hash over the raw bytes. Pass the place and time of the start, unchanged, in each
// frame: a slightly different value gives another seed, and the pieces would jump.
std::uint32_t ParticleBurst::SeedOf(glm::vec3 at, double startedAt) {
    std::uint32_t seed = 2166136261u;
    auto mix = [&seed](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) seed = (seed ^ bytes[i]) * 16777619u;
    };
    mix(&at, sizeof at);
    mix(&startedAt, sizeof startedAt);
    return seed;
}

void ParticleBurst::Add(const BurstLook& look, glm::vec3 at, float age, float duration, std::uint32_t seed,
                        WorldScene& world) {
    // Zero, negative and NaN durations stop here, before the division. At age equal to duration
    // the burst is already over.
    if (!(duration > 0) || age < 0 || age >= duration) return;
    const float done = age / duration;
    const float fade = 1.0f - done * done;
    glm::vec4 color = glm::mix(look.from, look.to, done);
    // Replaces the mixed alpha, so the end colour's alpha has no effect. The fade is slow at
    // first: halfway through, 0.75 of the start's alpha is left.
    color.a = look.from.a * fade;
    for (int i = 0; i < look.pieces; ++i) {
        // Each piece owns four counters, n to n + 3, so no two of its random values are the same
        // draw.
        const auto n = static_cast<std::uint32_t>(i) * 4;
        // One piece to each equal slice of the circle, at a random place within it: with 10
        // pieces, piece 3 leaves between 108 and 144 degrees. This avoids bare sides.
        const float turn = glm::two_pi<float>() * (static_cast<float>(i) + Unit(seed, n)) / look.pieces;
        const float up = glm::mix(look.rise * 0.5f, std::min(1.0f, look.rise * 1.5f), Unit(seed, n + 1));
        // Completes the direction to length 1, so a steep piece is no faster than a flat one. The
        // max keeps rounding from giving sqrt a negative value.
        const float flat = std::sqrt(std::max(0.0f, 1.0f - up * up));
        const glm::vec3 direction(std::cos(turn) * flat, up, std::sin(turn) * flat);
        const float speed = look.speed * (0.6f + 0.4f * Unit(seed, n + 2));
        glm::vec3 p = at + direction * (speed * age);
        // Negative gravity lifts the pieces: LifeSteal's -2 adds 1 unit of height after one
        // second.
        p.y -= 0.5f * look.gravity * age * age;
        p.y = std::max(p.y, kGround);  // pieces come to rest on the ground
        // Shrinks to 40 % by the end; each piece also has its own factor from 0.7 to 1.3.
        const float size = look.size * (1.0f - 0.6f * done) * (0.7f + 0.6f * Unit(seed, n + 3));
        const glm::mat4 piece =
            glm::translate(glm::mat4(1), p) *
            glm::rotate(glm::mat4(1), turn + age * 9.0f, glm::normalize(glm::vec3(1, 2, 0.5f))) *
            glm::scale(glm::mat4(1), glm::vec3(size));
        world.items.push_back({Model::Particle, piece, color});
    }
    for (int i = 0; i < look.smoke; ++i) {
        // Smoke rises slowly from the heart, swells and thins out; the flash
        // is drawn over it.
        const auto n = static_cast<std::uint32_t>(look.pieces + i) * 4;
        const float turn = glm::two_pi<float>() * (static_cast<float>(i) + Unit(seed, n)) / look.smoke;
        // Smoke is measured by the flash radius, so a look with smoke needs a flash above 0 as
        // well.
        const float spread = look.flash * (0.3f + 0.5f * Unit(seed, n + 1)) * (0.4f + done);
        const glm::vec3 p = at + glm::vec3(std::cos(turn) * spread, look.flash * (0.3f + 1.2f * done),
                                           std::sin(turn) * spread);
        const float size = look.flash * (0.5f + 0.7f * done) * (0.8f + 0.4f * Unit(seed, n + 2));
        // Nothing in the first tenth, full strength at about 0.43, then thinning to the end. At a
        // quarter of the time it is 0.45 * 0.75, about 0.34.
        const float thin = std::clamp((done - 0.1f) * 3.0f, 0.0f, 1.0f) * (1.0f - done);
        if (thin <= 0) continue;
        world.items.push_back({Model::Particle,
                               glm::translate(glm::mat4(1), p) * glm::scale(glm::mat4(1), glm::vec3(size)),
                               {0.32f, 0.3f, 0.28f, 0.75f * thin}});
    }
    if (look.flash > 0) {
        // The flash swells and is gone in the first 40 %.
        const float early = std::min(1.0f, done / 0.4f);
        if (early < 1.0f) {
            const float radius = look.flash * (0.5f + 0.8f * early);
            const glm::vec3 heart = at + glm::vec3(0, look.flash * 0.4f, 0);
            world.items.push_back(
                {Model::Particle,
                 glm::translate(glm::mat4(1), heart) * glm::scale(glm::mat4(1), glm::vec3(radius * 2.0f)),
                 {1.0f, 0.7f, 0.25f, 0.6f * (1.0f - early)}});
            // A paler core, 60 % as wide as the glow around it and added after it.
            world.items.push_back(
                {Model::Particle,
                 glm::translate(glm::mat4(1), heart) * glm::scale(glm::mat4(1), glm::vec3(radius * 1.2f)),
                 {1.0f, 0.95f, 0.7f, 0.9f * (1.0f - early)}});
        }
    }
}

}  // namespace zorvic::client

/*
 * Turns eased progress into a jitter added to the start value: Apply asks Offset, which blends two
 * neighbouring results of Point. Each point is hashed from the seed and its index alone, so no
 * state is kept between frames and a repeated or backward pass follows the same path.
 */
#include "platform/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvic::platform {

namespace {

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

float Unit(std::uint64_t bits) {
    return static_cast<float>(bits >> 40) / static_cast<float>(1u << 24);
}

Vector3 UnitVector(std::uint64_t h) {
    // Uniform on the sphere from two draws.
    const float z = Unit(h) * 2 - 1;
    const float a = Unit(Mix(h)) * 2 * std::numbers::pi_v<float>;
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

// Both ends are zero, so the motion leaves from and returns to the start. Inner points alternate
// between a base direction and its opposite, each tilted by a hashed angle; a side vector too
// short to normalize leaves the point untilted.
Vector3 ShakeTweener::Point(int k, int points) const {
    if (k <= 0 || k >= points) return Vector3{0};
    const Vector3 base = UnitVector(Mix(seed));
    const Vector3 along = (k % 2 == 0) ? base : -base;
    const std::uint64_t h = Mix(seed ^ Mix(static_cast<std::uint64_t>(k)));
    Vector3 side = UnitVector(h);
    side -= along * glm::dot(side, along);
    const float sideLength = glm::length(side);
    Vector3 direction = along;
    if (sideLength > 1e-5f) {
        const float maxAngle = std::clamp(randomness, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180;
        const float angle = Unit(Mix(h + 1)) * maxAngle;
        direction = along * std::cos(angle) + (side / sideLength) * std::sin(angle);
    }
    const float fade = fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(points) : 1;
    return strength * direction * fade;
}

Vector3 ShakeTweener::Offset(float t) const {
    if (t <= 0 || t >= 1) return Vector3{0};
    // At least 2 steps leave one inner point. Duration 0.5 and vibrato 10 give 5 steps; t 0.5 is
    // then x 2.5, half of point 2 plus half of point 3.
    const int points = std::max(2, static_cast<int>(std::lround(static_cast<double>(duration) * vibrato)));
    const float x = t * static_cast<float>(points);
    const int k = std::min(points - 1, static_cast<int>(x));
    const float f = x - static_cast<float>(k);
    return Point(k, points) * (1 - f) + Point(k + 1, points) * f;
}

void ShakeTweener::Apply(float eased, int, bool) {
    SetValue(start + Offset(eased));
}

}  // namespace zorvic::platform

#include "platform/services/Random.h"

namespace zorvic::platform {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : state_) word = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    const double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

float Random::Unit() {
    // 24 random bits over 2^24: every float step below 1, never 1 itself.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // 32 random bits scaled by the span (< 2^32): unbiased enough for game draws.
    const std::uint64_t draw = ((Next() >> 32) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

}  // namespace zorvic::platform

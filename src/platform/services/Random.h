// Random: the game's one source of random draws; a seed makes a run repeatable.
// The draws are computed here, not by the standard distributions, so a seed
// gives the same run with every standard library.
#pragma once

#include <cstdint>

namespace zorvic::platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    // Uniform in [0, 1), for "below a chance" rolls that must never reach 1.
    float Unit();

    std::uint64_t Next();

private:
    std::uint64_t state_[4];
};

}  // namespace zorvic::platform

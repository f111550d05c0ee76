// The arithmetic every formula group shares: powers taken in double precision
// and returned as float, rounding to the nearest integer with ties to even, and
// the whole-number parts of the formulas.
#pragma once

#include <cmath>
#include <cstdint>

namespace zorvic::balance {

inline float Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Relies on the default rounding mode (to nearest, ties to even), which the game never changes.
inline float RoundEven(float value) {
    return std::nearbyint(value);
}

// Whole-number parts are summed in 64 bits: levels and tiers come from saves
// and the command line, and 6 L + 16 must not wrap at the end of the int range.
using Whole = std::int64_t;

inline float ToFloat(Whole value) {
    return static_cast<float>(value);
}

}  // namespace zorvic::balance

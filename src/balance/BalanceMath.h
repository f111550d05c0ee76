// The arithmetic every formula group shares: powers taken in double precision
// and returned as float, and rounding to the nearest integer with ties to even.
#pragma once

#include <cmath>

namespace zorvic::balance {

inline float Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Relies on the default rounding mode (to nearest, ties to even), which the game never changes.
inline float RoundEven(float value) {
    return std::nearbyint(value);
}

}  // namespace zorvic::balance

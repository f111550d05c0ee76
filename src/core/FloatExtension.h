// Amount texts and presentable roundings shown on every number in the game,
// and the wall-clock time base of every saved time stamp.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvic::core {

// Magnitude suffixes by thousands exponent.
inline constexpr std::array<std::string_view, 22> Digits = {"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc",
                                                            "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
                                                            "ll", "mm", "nn", "oo", "pp", "qq"};

class FloatExtension {
public:
    // 1234 -> "1.23K", 12.5 -> "12.5", 0.04 -> "0.04": digits are cut, never rounded up.
    static std::string Format(float val);
    // Three significant digits, rounded: 1999 -> "2K"; 999.6 -> "1000"; 999999 -> "1M".
    // Both give "∞", "-∞" or "NaN" for values that are not finite.
    static std::string NiceNumber(float val);
    // Whole seconds since 1970-01-01 00:00 UTC, truncated towards zero.
    static std::int64_t TotalSeconds(std::chrono::system_clock::time_point moment);
    // Rounded down to a multiple of 10 for positive values.
    static float MakeItCute(float val);
    // Rounded to a step that depends on the leading digit: 1234 -> 1200, 4321 -> 4500.
    // Values of zero or less are only rounded to whole numbers.
    static float CircleNumber(float val);
};

// The current wall-clock second, from the registered clock (the system clock
// when none is registered).
std::int64_t NowSeconds();

}  // namespace zorvic::core

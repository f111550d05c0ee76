// Number <-> text conversions for saved values and amount texts. Always "." as
// the decimal separator, whatever the player's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvic::core {

// Shortest text that reads back to the same value.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(long long value);

// Whole-text parses; surrounding white space is allowed, anything else is not.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);

// The "general" number format with the given significant digits: fixed notation
// for exponents from -5 up to below the precision, otherwise "1E+03" style.
// Trailing zeros are dropped.
std::string FormatGeneral(double value, int precision);

}  // namespace zorvic::core

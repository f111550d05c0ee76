/*
 * Turns numbers into text and back through std::to_chars and std::from_chars, which ignore the
 * locale. The public functions pick a type for two shared templates, Shortest and Parse, while
 * FormatGeneral stands apart because it takes a precision. Failure to parse comes back as an empty
 * optional, never as an exception.
 */
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <system_error>

#include "platform/base/AsciiText.h"

namespace zorvic::core {

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = platform::TrimSpace(text);
    // from_chars accepts a minus sign but no plus, so "+5" has to become "5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "12abc" parses as 12 but stops early, and an out-of-range number
    // sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "nan" and "inf" parse, but no count, price or time of the game is one.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

std::string ToText(float value) {
    return Shortest(value);
}
std::string ToText(double value) {
    return Shortest(value);
}
std::string ToText(long long value) {
    return Shortest(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}

std::string FormatGeneral(double value, int precision) {
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    // A large precision can need more than the 64 characters available.
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace zorvic::core

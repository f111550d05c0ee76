// Enumerations whose values are 0..N-1 with a table of names: the range test,
// lookups by value and by name (for data files and the command line) and the
// list of every value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvic::core {

// Whether the value is one of 0..N-1 (a cast from damaged data may not be).
template <std::size_t N, class Enum>
constexpr bool EnumInRange(Enum value) {
    const auto v = static_cast<std::int64_t>(value);
    return v >= 0 && v < static_cast<std::int64_t>(N);
}

// The value's name; empty for a value outside the enumeration.
template <class Enum, std::size_t N>
constexpr std::string_view EnumName(const std::array<std::string_view, N>& names, Enum value) {
    return EnumInRange<N>(value) ? names[static_cast<std::size_t>(value)] : std::string_view{};
}

template <class Enum, std::size_t N>
constexpr std::optional<Enum> EnumFromName(const std::array<std::string_view, N>& names,
                                           std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <class Enum, std::size_t N>
constexpr std::array<Enum, N> AllEnumValues() {
    std::array<Enum, N> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = static_cast<Enum>(i);
    return all;
}

// Every value with its name, as FieldReader::ReadEnum takes them.
template <class Enum, std::size_t N>
std::vector<std::pair<std::string, Enum>> EnumFieldNames(const std::array<std::string_view, N>& names) {
    std::vector<std::pair<std::string, Enum>> all;
    all.reserve(N);
    for (std::size_t i = 0; i < N; ++i) all.emplace_back(std::string(names[i]), static_cast<Enum>(i));
    return all;
}

}  // namespace zorvic::core

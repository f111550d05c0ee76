// Enumerations whose values are 0..N-1 with a table of names: lookups by name
// (for data files and the command line) and the list of every value.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvic::core {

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

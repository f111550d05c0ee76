// What every fuzz target shares: the input as text, and a check that stops
// the run loudly (libFuzzer keeps the input) when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zorvic::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Every message of a refused input is one line: a name from the input with a
// line break in it must not split it.
inline void RequireOneLine(std::string_view message) {
    Require(message.find('\n') == std::string_view::npos, "one line");
}

}  // namespace zorvic::fuzz

// AsciiText: locale-free helpers for the ASCII parts of texts (header names,
// tag words, numbers). Bytes outside ASCII are compared as they are.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zorvic::platform {

inline std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace zorvic::platform

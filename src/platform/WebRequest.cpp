/*
 * Looks up a header by name, ignoring case, and joins repeated headers in stored order, so values
 * a and b give "a, b"; a name that is not found gives nullopt.
 */
#include "platform/WebRequest.h"

#include <algorithm>
#include <cctype>

namespace zorvic::platform {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which a plain char can hold.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<std::string> WebRequest::Header(std::string_view name) const {
    std::optional<std::string> result;
    for (const auto& [key, value] : headers_) {
        if (!EqualsIgnoringCase(key, name)) continue;
        if (result) {
            result->append(", ").append(value);
        } else {
            result = value;
        }
    }
    return result;
}

}  // namespace zorvic::platform

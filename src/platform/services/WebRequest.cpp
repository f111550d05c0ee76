/*
 * Finds a response header by scanning them in arrival order and folding repeats into one value; no
 * match yields nothing, not an empty string.
 */
#include "platform/services/WebRequest.h"

#include "platform/base/AsciiText.h"

namespace zorvic::platform {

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

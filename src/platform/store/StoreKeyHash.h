// StoreKeyHash: hashes a store key as a string_view, so entries keyed by
// std::string are found from a string_view without copying it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zorvic::platform {

struct StoreKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace zorvic::platform

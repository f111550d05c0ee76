// Entity: a handle to a row of components in a World. The index names the row;
// the generation tells apart successive entities that reuse the same index, so
// a handle kept past its entity's destruction is detectably stale
// (World::IsAlive is false and every access through it finds nothing).
#pragma once

#include <cstdint>

namespace zorvic::platform {

struct Entity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 only in the null handle

    static constexpr Entity Null() { return {}; }
    constexpr bool IsNull() const { return generation == 0; }
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const Entity&) const = default;
};

}  // namespace zorvic::platform

/*
 * Finds a name by its index in kResourceTypeNames; the match is exact, including upper and lower
 * case.
 */
#include "economy/ResourceType.h"

namespace zorvic::economy {

std::optional<ResourceType> ParseResourceType(std::string_view name) {
    for (std::size_t i = 0; i < kResourceTypeCount; ++i) {
        if (kResourceTypeNames[i] == name) return static_cast<ResourceType>(i);
    }
    return std::nullopt;
}

}  // namespace zorvic::economy

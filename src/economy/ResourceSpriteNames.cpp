/*
 * Looks kinds up with find, so asking for one that is missing adds nothing to the shared map.
 */
#include "economy/ResourceSpriteNames.h"

namespace zorvic::economy {

std::map<ResourceType, std::string> ResourceTypes::strings;

std::string ResourceTypes::Get(ResourceType type) {
    const auto it = strings.find(type);
    return it != strings.end() ? it->second : std::string(ResourceTypeName(type));
}

}  // namespace zorvic::economy

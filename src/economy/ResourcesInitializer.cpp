#include "economy/ResourcesInitializer.h"

#include <string>

#include "economy/ResourceTypes.h"

namespace zorvic::economy {

void ResourcesInitializer::OnCreate() {
    for (const ResourceType type : AllResourceTypes()) {
        wallet_.resources.insert_or_assign(type, Resource(type));
        // A second start-up (a reloaded scene) replaces the name instead of failing on it.
        ResourceTypes::strings.insert_or_assign(type, std::string(ResourceTypeName(type)));
    }
}

}  // namespace zorvic::economy

#include "economy/ResourcesInitializer.h"

#include <string>

#include "economy/ResourceSpriteNames.h"
#include "platform/base/Service.h"

namespace zorvic::economy {

void ResourcesInitializer::Fill(ResourcesData& wallet) {
    for (const ResourceType type : AllResourceTypes()) {
        wallet.resources.insert_or_assign(type, Resource(type));
        // A second start-up (a reloaded scene) replaces the name instead of failing on it.
        ResourceTypes::strings.insert_or_assign(type, std::string(ResourceTypeName(type)));
    }
}

void ResourcesInitializer::OnCreate() {
    Fill(wallet_);
    platform::Service<ResourcesData>::Set(&wallet_);
}

void ResourcesInitializer::OnDestroy() {
    platform::Service<ResourcesData>::Unset(&wallet_);
}

}  // namespace zorvic::economy

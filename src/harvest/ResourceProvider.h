// ResourceProvider: puts a tree or stone into the world as a ResourceComponent
// pointing at the node on the same object, and tells the node its entity.
#pragma once

#include "harvest/ResourceComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::harvest {

class ResourceProvider : public platform::Provider<ResourceComponent> {
protected:
    void Capture(ResourceComponent& component) override;
    void OnEntityReady(platform::World& world, platform::Entity entity) override;
};

}  // namespace zorvic::harvest

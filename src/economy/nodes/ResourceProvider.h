// ResourceProvider: puts a tree or stone into the world as a ResourceComponent
// pointing at the node on the same object, and tells the node its entity.
#pragma once

#include "core/ResourceComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::economy::nodes {

class ResourceProvider : public platform::Provider<core::ResourceComponent> {
protected:
    void Capture(core::ResourceComponent& component) override;
    void OnEntityReady(platform::World& world, platform::Entity entity) override;
};

}  // namespace zorvic::economy::nodes

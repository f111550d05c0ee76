// RespawnProvider: marks its object as a point where the hero comes back
// after dying.
#pragma once

#include "hero/RespawnComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::hero {

class RespawnProvider : public platform::Provider<RespawnComponent> {
protected:
    void Capture(RespawnComponent& component) override { component.transform = &GetTransform(); }
};

}  // namespace zorvic::hero
